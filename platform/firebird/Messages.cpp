/*
 * Builds the message layouts the OO API reads and writes, and copies Values into and out of them.
 * CoerceOutput asks the engine to deliver each column in one of a few buffer types and records
 * each column's type, offset and null offset; DecodeRow reads a fetched buffer through those
 * slots. EncodeInput retypes each parameter to match the Value it receives, then fills a zeroed
 * buffer, writing a blob first when text is bound to a blob parameter. Blob contents are read and
 * written in the caller's transaction.
 */
#include "firebird/Messages.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "firebird/Blob.h"

namespace fb::messages {

namespace {

using Firebird::IMessageMetadata;
using Firebird::IMetadataBuilder;
using Firebird::ThrowStatusWrapper;

constexpr unsigned charsetUtf8 = 4;
// ISC dates count days from 1858-11-17; TDateTime from 1899-12-30.
constexpr int iscDateOffset = 15018;
// 86400 seconds times 10000 gives 864000000 ticks per day.
constexpr int64_t ticksPerDay = 864000000;  // ISC_TIME counts 1/10000 s

// Bytes per character of the character sets a text column can arrive in.
int BytesPerChar(unsigned charset) {
    switch (charset) {
        case 3:
            return 3;  // UNICODE_FSS
        case 4:
            return 4;  // UTF8
        case 5:        // SJIS_0208
        case 6:
            return 2;  // EUCJ_0208
        default:
            return 1;
    }
}

// The whole part gives the date and the absolute fraction gives the time of day: 1.5 gives date
// 15019 and time 432000000, and -1.25 gives date 15017 and time 216000000. A fraction that rounds
// up to a full day moves the date one day away from zero, with time 0.
ISC_TIMESTAMP ToIsc(double days) {
    double whole = std::trunc(days);
    double fraction = std::fabs(days - whole);
    auto ticks = static_cast<int64_t>(std::llround(fraction * ticksPerDay));
    auto date = static_cast<int64_t>(whole);
    if (ticks >= ticksPerDay) {
        ticks -= ticksPerDay;
        date += days < 0 ? -1 : 1;
    }
    return {static_cast<ISC_DATE>(date + iscDateOffset), static_cast<ISC_TIME>(ticks)};
}

// Reverses ToIsc: before the TDateTime origin the time is subtracted, so date 15017 with time
// 216000000 gives -1.25.
double FromIsc(ISC_DATE date, ISC_TIME time) {
    double whole = static_cast<double>(date) - iscDateOffset;
    double fraction = static_cast<double>(time) / ticksPerDay;
    return whole < 0 ? whole - fraction : whole + fraction;
}

void SetType(ThrowStatusWrapper* status, IMetadataBuilder* builder, unsigned i, unsigned type,
             unsigned length) {
    builder->setType(status, i, type);
    builder->setLength(status, i, length);
    builder->setScale(status, i, 0);
}

}  // namespace

OutputFormat CoerceOutput(ClientLibrary& library, IMessageMetadata* described) {
    return library.Call([&](ThrowStatusWrapper* status) {
        OutputFormat format;
        unsigned count = described->getCount(status);
        Ref<IMetadataBuilder> builder(described->getBuilder(status));
        for (unsigned i = 0; i < count; ++i) {
            Column column;
            column.name = described->getAlias(status, i);
            if (column.name.empty()) column.name = described->getField(status, i);
            column.nullable = described->isNullable(status, i);
            // Clearing the low bit drops the nullable flag, so nullable and non-nullable columns
            // of a type share one case.
            unsigned type = described->getType(status, i) & ~1u;
            int scale = described->getScale(status, i);
            switch (type) {
                case SQL_SHORT:
                case SQL_LONG:
                case SQL_INT64:
                    // A scaled integer is read as a double; because SetType sets scale 0, the
                    // engine converts 12345 at scale -2 into 123.45.
                    if (scale != 0) {
                        column.type = ColumnType::Float;
                        SetType(status, builder.get(), i, SQL_DOUBLE, sizeof(double));
                    } else {
                        column.type = type == SQL_INT64 ? ColumnType::BigInt : ColumnType::Integer;
                        // Every unscaled integer is widened to a 64-bit slot; only the reported
                        // column type tells SQL_INT64 apart from the shorter integer types.
                        SetType(status, builder.get(), i, SQL_INT64, sizeof(int64_t));
                    }
                    break;
                // A boolean keeps its native one-byte slot and is reported as Integer; DecodeRow
                // turns it into 0 or 1.
                case SQL_BOOLEAN:
                    column.type = ColumnType::Integer;
                    break;
                case SQL_FLOAT:
                case SQL_DOUBLE:
                case SQL_D_FLOAT:
                    column.type = ColumnType::Float;
                    SetType(status, builder.get(), i, SQL_DOUBLE, sizeof(double));
                    break;
                // A DATE is read as a timestamp with time 0, so it decodes to a whole day number.
                case SQL_TYPE_DATE:
                case SQL_TIMESTAMP:
                    column.type = ColumnType::Timestamp;
                    SetType(status, builder.get(), i, SQL_TIMESTAMP, sizeof(ISC_TIMESTAMP));
                    break;
                // TIME keeps its native slot; DecodeRow turns it into a fraction of a day with no
                // date part.
                case SQL_TYPE_TIME:
                    column.type = ColumnType::Timestamp;
                    break;
                case SQL_TEXT:
                case SQL_VARYING: {
                    // The length is in bytes; dividing by the character set's width gives
                    // characters, so 40 bytes of UTF8 give a size of 10. Coercing to VARYING keeps
                    // that byte length, and the slot then carries a length prefix.
                    unsigned length = described->getLength(status, i);
                    column.type = ColumnType::Text;
                    column.size =
                        static_cast<int>(length) / BytesPerChar(described->getCharSet(status, i));
                    builder->setType(status, i, SQL_VARYING);
                    builder->setLength(status, i, length);
                    break;
                }
                case SQL_BLOB:
                    column.type = ColumnType::Blob;
                    break;
                default:
                    throw Error("Unsupported type " + std::to_string(type) + " of column " +
                                column.name);
            }
            format.columns.push_back(std::move(column));
        }
        // Offsets and the message length exist only once the builder has produced metadata, so the
        // slots are collected in a second pass over it.
        format.metadata = Ref<IMessageMetadata>(builder->getMetadata(status));
        IMessageMetadata* meta = format.metadata.get();
        for (unsigned i = 0; i < count; ++i)
            format.slots.push_back({meta->getType(status, i) & ~1u, meta->getOffset(status, i),
                                    meta->getNullOffset(status, i)});
        format.length = meta->getMessageLength(status);
        return format;
    });
}

InputMessage EncodeInput(Transaction& transaction, IMessageMetadata* described,
                         const std::vector<Value>& params) {
    ClientLibrary& library = transaction.GetAttachment().Library();
    InputMessage message;
    library.Call([&](ThrowStatusWrapper* status) {
        unsigned count = described->getCount(status);
        // Call converts only FbException, so this Error passes through unchanged.
        if (params.size() != count)
            throw Error("The statement takes " + std::to_string(count) + " parameters, not " +
                        std::to_string(params.size()));
        Ref<IMetadataBuilder> builder(described->getBuilder(status));
        for (unsigned i = 0; i < count; ++i) {
            const Value& v = params[i];
            unsigned describedType = described->getType(status, i) & ~1u;
            // The slot type follows the Value's alternative rather than the declared type, leaving
            // the conversion to the engine; a null, and a text bound for a blob parameter, keep
            // the described type.
            if (std::holds_alternative<int64_t>(v)) {
                SetType(status, builder.get(), i, SQL_INT64, sizeof(int64_t));
            } else if (std::holds_alternative<double>(v)) {
                SetType(status, builder.get(), i, SQL_DOUBLE, sizeof(double));
            } else if (std::holds_alternative<Timestamp>(v)) {
                SetType(status, builder.get(), i, SQL_TIMESTAMP, sizeof(ISC_TIMESTAMP));
            } else if (auto* text = std::get_if<std::string>(&v);
                       text && describedType != SQL_BLOB) {
                // The declared length is at least 1, so an empty text still has a slot and is sent
                // with length 0; its bytes are declared as UTF8.
                SetType(status, builder.get(), i, SQL_VARYING,
                        static_cast<unsigned>(std::max<size_t>(text->size(), 1)));
                builder->setCharSet(status, i, charsetUtf8);
            }
        }
        message.metadata = Ref<IMessageMetadata>(builder->getMetadata(status));
        IMessageMetadata* meta = message.metadata.get();
        // The buffer starts zeroed, so a null parameter's data bytes are all 0 and only its
        // indicator of -1 marks it.
        message.buffer.assign(meta->getMessageLength(status), 0);
        unsigned char* buffer = message.buffer.data();
        for (unsigned i = 0; i < count; ++i) {
            const Value& v = params[i];
            unsigned char* data = buffer + meta->getOffset(status, i);
            int16_t null = std::holds_alternative<std::monostate>(v) ? -1 : 0;
            std::memcpy(buffer + meta->getNullOffset(status, i), &null, sizeof null);
            if (auto* n = std::get_if<int64_t>(&v)) {
                std::memcpy(data, n, sizeof *n);
            } else if (auto* d = std::get_if<double>(&v)) {
                std::memcpy(data, d, sizeof *d);
            } else if (auto* t = std::get_if<Timestamp>(&v)) {
                ISC_TIMESTAMP ts = ToIsc(t->days);
                std::memcpy(data, &ts, sizeof ts);
            } else if (auto* text = std::get_if<std::string>(&v)) {
                // The type is taken from the built metadata, where a text for a blob parameter
                // kept SQL_BLOB; the blob is written in the transaction before the statement runs,
                // and only its id goes into the slot.
                if ((meta->getType(status, i) & ~1u) == SQL_BLOB) {
                    ISC_QUAD id = blob::Write(transaction, *text);
                    std::memcpy(data, &id, sizeof id);
                } else {
                    // A VARYING slot holds a 16-bit byte count followed by the bytes.
                    auto length = static_cast<uint16_t>(text->size());
                    std::memcpy(data, &length, sizeof length);
                    std::memcpy(data + sizeof length, text->data(), text->size());
                }
            }
        }
    });
    return message;
}

Row DecodeRow(Transaction& transaction, const OutputFormat& format, const unsigned char* buffer) {
    Row row(format.slots.size());
    for (size_t i = 0; i < format.slots.size(); ++i) {
        const Slot& slot = format.slots[i];
        int16_t null;
        std::memcpy(&null, buffer + slot.nullOffset, sizeof null);
        // A null column is skipped and keeps its default-constructed Value.
        if (null) continue;
        const unsigned char* data = buffer + slot.offset;
        switch (slot.type) {
            case SQL_INT64: {
                int64_t n;
                std::memcpy(&n, data, sizeof n);
                row[i] = n;
                break;
            }
            case SQL_BOOLEAN:
                row[i] = int64_t{*data != 0};
                break;
            case SQL_DOUBLE: {
                double d;
                std::memcpy(&d, data, sizeof d);
                row[i] = d;
                break;
            }
            case SQL_TIMESTAMP: {
                ISC_TIMESTAMP ts;
                std::memcpy(&ts, data, sizeof ts);
                row[i] = Timestamp{FromIsc(ts.timestamp_date, ts.timestamp_time)};
                break;
            }
            case SQL_TYPE_TIME: {
                ISC_TIME t;
                std::memcpy(&t, data, sizeof t);
                // For example, 12:00 is 432000000 ticks, which gives 0.5.
                row[i] = Timestamp{static_cast<double>(t) / ticksPerDay};
                break;
            }
            case SQL_VARYING: {
                uint16_t length;
                std::memcpy(&length, data, sizeof length);
                row[i] = std::string(reinterpret_cast<const char*>(data + sizeof length), length);
                break;
            }
            case SQL_BLOB: {
                ISC_QUAD id;
                std::memcpy(&id, data, sizeof id);
                // Each non-null blob column costs one blob open and a full read for every decoded
                // row.
                row[i] = blob::Read(transaction, id);
                break;
            }
        }
    }
    return row;
}

}  // namespace fb::messages

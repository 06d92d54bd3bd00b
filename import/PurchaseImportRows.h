#pragma once
// The values the purchase import writes into each new row, column by column.
#include <string>
#include <utility>
#include <vector>

#include "dataset/Value.h"

namespace dataset {
class Query;
}
namespace nfe {
class TNFe;
class TDetCollectionItem;
}  // namespace nfe
struct ImportAccount;

using ColumnValues = std::vector<std::pair<const char*, dataset::Value>>;

// Assigns each value to the query's field of that name (texts are cut to the field's size).
void SetFields(dataset::Query& query, const ColumnValues& values);

ColumnValues PessoaValues(const nfe::TNFe& nfe, const std::u16string& document);
// From the person row current in `pessoa`, not from the document.
ColumnValues FornecedorValues(dataset::Query& pessoa, const std::u16string& document);
ColumnValues CompraValues(const nfe::TNFe& nfe, const std::u16string& accessKey,
                          dataset::Query& pessoa);
ColumnValues CompraItemValues(const nfe::TDetCollectionItem& item, int comCodigo);
// Instalment `j` (from 0) of the invoice's bill.
ColumnValues ContasPValues(const nfe::TNFe& nfe, int j, const ImportAccount& account,
                           dataset::Query& pessoa);
// The link of payable `pagCodigo` to the cost centre current in `tempCentroCusto`.
ColumnValues PagarCentroCustoValues(int pagCodigo, dataset::Query& tempCentroCusto);

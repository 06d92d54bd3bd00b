/*
 * Holds the run's data module. The constructor loads the build's connection values and the
 * designed queries, then binds each BeforePost hook to a handler. DataModuleCreate, called by
 * CreateDM, then replaces those values with config.ini's and connects. Each handler acts only on
 * insert: it runs a key query through the shared qrAux and writes the result into the new row's
 * key field. Warnings go through one replaceable hook.
 */
#include "untDM.h"

#include <exception>
#include <filesystem>
#include <iostream>
#include <utility>

#include "ini/IniFile.h"
#include "rtl/Convert.h"
#include "rtl/DateTime.h"
#include "rtl/Text.h"

#ifndef ARDENTIA_INITIAL_PORT
#error "the build sets the connection's initial values (app/CMakeLists.txt)"
#endif

// Set by CreateDM before DataModuleCreate runs; the unique_ptr that CreateDM returns owns the
// object, not this pointer.
TDM* DM = nullptr;

namespace {

void WriteToStandardError(const std::u16string& text) {
    std::cerr << rtl::Utf16ToUtf8(text) << std::endl;
}

// A function-local static is built on first use, so WarningBox works even before main installs its
// hook.
WarningBoxHook& CurrentWarningBox() {
    static WarningBoxHook hook = WriteToStandardError;
    return hook;
}

}  // namespace

void WarningBox(const std::u16string& text) {
    CurrentWarningBox()(text);
}

WarningBoxHook SetWarningBoxHook(WarningBoxHook hook) {
    // Calling an empty std::function throws bad_function_call, so an empty hook is turned back
    // into the standard-error writer.
    if (!hook) hook = WriteToStandardError;
    return std::exchange(CurrentWarningBox(), std::move(hook));
}

TDM::TDM(std::string executableFolder) : executableFolder_(std::move(executableFolder)) {
    // Until config.ini is applied the connection holds the build's initial values.
    BcoDados.SetPort(ARDENTIA_INITIAL_PORT);
    BcoDados.SetUser(ARDENTIA_INITIAL_USER);
    BcoDados.SetPassword(ARDENTIA_INITIAL_PASSWORD);
    BcoDados.SetDatabase(ARDENTIA_INITIAL_DATABASE);
    // Design runs before the hooks are bound and before any connection, so the SQL, fields and
    // update objects exist once DataModuleCreate connects.
    Design();

    qrCompra.BeforePost = [this](dataset::Query& q) { qrCompraBeforePost(q); };
    qrCompraItem.BeforePost = [this](dataset::Query& q) { qrCompraItemBeforePost(q); };
    qrFornecedor.BeforePost = [this](dataset::Query& q) { qrFornecedorBeforePost(q); };
    qrUsuario.BeforePost = [this](dataset::Query& q) { qrFornecedorBeforePost(q); };
    qrContasP.BeforePost = [this](dataset::Query& q) { qrContasPBeforePost(q); };
    qrPagarCentroCusto.BeforePost = [this](dataset::Query& q) { qrPagarCentroCustoBeforePost(q); };
    qrCentroCustoConta.BeforePost = [this](dataset::Query& q) { qrCentroCustoContaBeforePost(q); };
}

std::string TDM::ExecutableFolder() {
    // Reads the Linux /proc link to the running binary; where that link is missing, read_symlink
    // throws std::filesystem::filesystem_error.
    return std::filesystem::read_symlink("/proc/self/exe").parent_path().string();
}

void TDM::DataModuleCreate() {
    static constexpr const char* Section = "Servidor";
    static constexpr const char* Missing = "Erro ao ler o valor";
    try {
        const ini::IniFile config(executableFolder_ + "/config.ini");
        std::string host = config.ReadString(Section, "host", Missing);
        // Every key falls back to the same text when missing, and the port goes through StrToInt.
        // All reads come before any Set call, so an exception thrown here leaves the connection
        // with the build's values.
        const int port = rtl::StrToInt(config.ReadString(Section, "porta", Missing));
        std::string database = config.ReadString(Section, "database", Missing);
        std::string user = config.ReadString(Section, "user", Missing);
        std::string password = config.ReadString(Section, "password", Missing);

        BcoDados.SetHostName(std::move(host));
        BcoDados.SetPort(port);
        BcoDados.SetDatabase(std::move(database));
        BcoDados.SetUser(std::move(user));
        BcoDados.SetPassword(std::move(password));
        BcoDados.SetLibraryLocation(executableFolder_ + "/libfbclient.so");
        BcoDados.Connect();
    } catch (const std::exception& error) {
        WarningBox(rtl::Utf8ToUtf16(error.what()));
    }
}

void TDM::AssignNextKey(dataset::Query& owner, const char* select, const char* keyField,
                        int increment) {
    // qrAux is shared by every handler, so it is closed and its SQL replaced each time. The key is
    // column 0 of the first row plus increment: a max(comCodigo) of 41 with increment 1 gives 42,
    // and a generator value of 57 with increment 0 gives 57.
    qrAux.Close();
    qrAux.SQL().Clear();
    qrAux.SQL().Add(select);
    qrAux.Open();
    owner.FieldByName(keyField).SetAsInteger(qrAux.Fields(0).AsLargeInt() + increment);
    qrAux.Close();
}

void TDM::qrCompraBeforePost(dataset::Query&) {
    // Edits of existing rows keep their key; only new rows get one.
    if (qrCompra.State() != dataset::DataSetState::Insert) return;
    AssignNextKey(qrCompra, "select coalesce(max(comCodigo), 0) from Compra", "COMCODIGO", 1);
}

void TDM::qrCompraItemBeforePost(dataset::Query&) {
    if (qrCompraItem.State() != dataset::DataSetState::Insert) return;
    AssignNextKey(qrCompraItem, "select coalesce(max(coiCodigo), 0) from CompraItem", "COICODIGO",
                  1);
}

void TDM::qrFornecedorBeforePost(dataset::Query&) {
    if (qrFornecedor.State() != dataset::DataSetState::Insert) return;
    AssignNextKey(qrFornecedor, "select coalesce(max(Codigo), 0) from Fornecedores", "CODIGO", 1);
    // A registration date the user typed is kept; only an empty one is filled from rtl::Date().
    if (qrFornecedor.FieldByName("DTCAD").IsNull())
        qrFornecedor.FieldByName("DTCAD").SetAsDateTime(rtl::Date());
}

void TDM::qrContasPBeforePost(dataset::Query&) {
    if (qrContasP.State() != dataset::DataSetState::Insert) return;
    // The generator's new value is the key itself: safe between clients.
    AssignNextKey(qrContasP, "select GEN_ID( GEN_ContasP_ID, 1 ) from RDB$DATABASE", "CODIGO", 0);
}

void TDM::qrPagarCentroCustoBeforePost(dataset::Query&) {
    if (qrPagarCentroCusto.State() != dataset::DataSetState::Insert) return;
    AssignNextKey(qrPagarCentroCusto, "select max(pccCodigo) from PagarCentroCusto", "PCCCODIGO",
                  1);
}

void TDM::qrCentroCustoContaBeforePost(dataset::Query&) {
    if (qrCentroCustoConta.State() != dataset::DataSetState::Insert) return;
    AssignNextKey(qrCentroCustoConta, "select max(ccuCodigo) from CentroCusto", "CCUCODIGO", 1);
}

std::unique_ptr<TDM> CreateDM(std::string executableFolder) {
    auto dm = std::make_unique<TDM>(std::move(executableFolder));
    DM = dm.get();
    // DM is set first, so it is usable while DataModuleCreate runs; that call shows its own
    // errors, and the object is returned either way.
    DM->DataModuleCreate();
    return dm;
}

#pragma once
// The data module: the one database connection, the shared queries with their update statements
// and data sources, and the key generation that runs before a new row is written.
#include <functional>
#include <memory>
#include <string>

#include "dataset/Connection.h"
#include "dataset/DataSource.h"
#include "dataset/Query.h"
#include "dataset/UpdateSQL.h"

class TDM {
  public:
    // The components with their design; every query closed, nothing connected. `executableFolder`
    // (no trailing separator) is where config.ini and the client library are looked for.
    explicit TDM(std::string executableFolder = ExecutableFolder());
    TDM(const TDM&) = delete;
    TDM& operator=(const TDM&) = delete;

    // The folder of the running executable.
    static std::string ExecutableFolder();

    // Reads config.ini, applies the connection settings and connects. Never throws: an error is
    // shown in the warning box and leaves the connection as far as it got.
    void DataModuleCreate();

    // The next-key handlers: each acts only when its own query is in insert state.
    void qrCompraBeforePost(dataset::Query& DataSet);
    void qrCompraItemBeforePost(dataset::Query& DataSet);
    void qrFornecedorBeforePost(dataset::Query& DataSet);
    void qrContasPBeforePost(dataset::Query& DataSet);
    void qrPagarCentroCustoBeforePost(dataset::Query& DataSet);
    void qrCentroCustoContaBeforePost(dataset::Query& DataSet);

    dataset::Connection BcoDados;

    dataset::Query qrCompra{BcoDados, "qrCompra"};
    dataset::Query qrPessoa{BcoDados, "qrPessoa"};
    dataset::Query qrAux{BcoDados, "qrAux"};
    dataset::Query qrFornecedor{BcoDados, "qrFornecedor"};
    dataset::Query qrCompraItem{BcoDados, "qrCompraItem"};
    dataset::Query qrContasP{BcoDados, "qrContasP"};
    dataset::Query qrContaCorrente{BcoDados, "qrContaCorrente"};
    dataset::Query qrUsuario{BcoDados, "qrUsuario"};
    dataset::Query qrTempCentroCusto{BcoDados, "qrTempCentroCusto"};
    dataset::Query qrPagarCentroCusto{BcoDados, "qrPagarCentroCusto"};
    dataset::Query qrCentroCustoConta{BcoDados, "qrCentroCustoConta"};
    dataset::Query qrCentroCusto{BcoDados, "qrCentroCusto"};
    dataset::Query qrPlanoContas{BcoDados, "qrPlanoContas"};

    dataset::UpdateSQL updCompra;
    dataset::UpdateSQL updPessoa;
    dataset::UpdateSQL updFornecedor;
    dataset::UpdateSQL updCompraItem;
    dataset::UpdateSQL updContasP;
    dataset::UpdateSQL updTempCentroCusto;
    dataset::UpdateSQL updPagarCentroCusto;
    dataset::UpdateSQL updCentroCustoConta;
    dataset::UpdateSQL updCentroCusto;
    dataset::UpdateSQL updPlanoContas;

    dataset::DataSource dsCompra{&qrCompra};
    dataset::DataSource dsPessoa{&qrPessoa};
    dataset::DataSource dsFornecedor{&qrFornecedor};
    dataset::DataSource dsCompraItem{&qrCompraItem};
    dataset::DataSource dsContasP{&qrContasP};
    dataset::DataSource dsContaCorrente{&qrContaCorrente};
    dataset::DataSource dsUsuario{&qrUsuario};
    dataset::DataSource dsTempCentroCusto{&qrTempCentroCusto};
    dataset::DataSource dsPagarCentroCusto{&qrPagarCentroCusto};
    dataset::DataSource dsCentroCustoConta{&qrCentroCustoConta};
    dataset::DataSource dsCentroCusto{&qrCentroCusto};
    dataset::DataSource dsPlanoContas{&qrPlanoContas};

  private:
    // Sets the designed SQL texts, field lists and update statements (untDMDesign.cpp).
    void Design();
    // Steps 1 to 5 and 7 of every next-key query: `owner` in insert state gets `keyField` :=
    // the first column of `select` (null read as 0) plus `increment`.
    void AssignNextKey(dataset::Query& owner, const char* select, const char* keyField,
                       int increment);

    std::string executableFolder_;
};

// The data module of the run. Assigned before the creation handler runs; the owner (the
// application object) keeps it for the whole run.
extern TDM* DM;

// Creates the data module as DM and runs its creation handler.
std::unique_ptr<TDM> CreateDM(std::string executableFolder = TDM::ExecutableFolder());

// The warning box: the text with the caption "Atenção", an OK button and the exclamation icon;
// returns when the user has dismissed it. Until a window system installs its own, the text goes
// to standard error.
void WarningBox(const std::u16string& text);
using WarningBoxHook = std::function<void(const std::u16string& text)>;
// Replaces what WarningBox does (the windows show a message box; tests record the text);
// returns the hook it replaces. An empty hook restores the standard-error one.
WarningBoxHook SetWarningBoxHook(WarningBoxHook hook);

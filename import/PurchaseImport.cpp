#include "PurchaseImport.h"

#include "FiscalNFeNotasFiscais.h"
#include "PurchaseImportRows.h"
#include "PurchaseImportText.h"
#include "rtl/Convert.h"
#include "untDM.h"

namespace {

const std::u16string duplicateRefusal =
    u"Arquivo XML já foi importado, NÃO é possível importar novamente...";

void Reopen(dataset::Query& query) {
    query.Close();
    query.Open();
}

void Append(dataset::Query& query, const ColumnValues& values) {
    query.Append();
    SetFields(query, values);
    query.Post();
}

struct Binding {
    const char* param;
    const std::u16string& value;
};

// Replaces qrAux's text with a lookup and opens it; the values are bound, never quoted into the
// text.
void Lookup(TDM& dm, std::initializer_list<const char*> lines,
            std::initializer_list<Binding> bindings) {
    dm.qrAux.Close();
    dm.qrAux.SQL().Clear();
    for (const char* line : lines) dm.qrAux.SQL().Add(line);
    for (const Binding& binding : bindings)
        dm.qrAux.ParamByName(binding.param).SetAsString(binding.value);
    dm.qrAux.Open();
}

void LookupAccessKey(TDM& dm, const std::u16string& accessKey) {
    Lookup(dm, {"select comChaveNFe from Compra where comChaveNFe = :xChave"},
           {{"xChave", accessKey}});
}

// One import that has passed the guards; every step runs inside the caller's transaction.
class PurchaseImport {
  public:
    PurchaseImport(TDM& dm, const nfe::TNFe& nfe, std::u16string accessKey,
                   const ImportAccount& account, ImportOutput& output)
        : dm_(dm),
          nfe_(nfe),
          account_(account),
          output_(output),
          document_(TrimBlanks(nfe.Emit.CNPJCPF)),
          accessKey_(std::move(accessKey)) {}

    ImportResult Run() {
        if (!SettlePerson())
            return {ImportEnd::Refused, u"Identificação do Fornecedor inválida, verifique..."};
        SettleSupplier();
        LookupAccessKey(dm_, accessKey_);
        if (!dm_.qrAux.IsEmpty()) return {ImportEnd::Refused, duplicateRefusal};
        const int comCodigo = WritePurchase();
        WriteItems(comCodigo);
        WritePayables();
        output_.Log(u" ");
        output_.Log(u"Contas a Pagar: " + rtl::IntToStr(nfe_.Ide.nNF));
        return {ImportEnd::Done, u"Importação do XML exceutada..."};
    }

  private:
    // Finds or inserts the issuer's person and reads it back; false unless exactly one row.
    bool SettlePerson() {
        Lookup(dm_, {"select pesDocumento, forCodigo from Pessoa where pesDocumento = :xDoc"},
               {{"xDoc", document_}});
        if (dm_.qrAux.IsEmpty()) {
            Reopen(dm_.qrPessoa);
            Append(dm_.qrPessoa, PessoaValues(nfe_, document_));
            output_.Log(u"Pessoa adicionada.");
        }
        auto& pessoa = dm_.qrPessoa;
        pessoa.Close();
        pessoa.SQL().Set(2, " where pesDocumento = :xDoc ");
        pessoa.ParamByName("xDoc").SetAsString(document_);
        pessoa.Open();
        output_.Log(u" ");
        output_.Log(u"Pessoa: " + pessoa.FieldByName("PESDOCUMENTO").AsString());
        return pessoa.RecordCount() == 1;
    }

    // Finds or inserts the supplier by the bare or masked document and links the person to it
    // unless the person is linked already.
    void SettleSupplier() {
        const std::u16string masked = CnpjMask(document_);
        Lookup(dm_,
               {"select * from Fornecedores ", " where cgc  = :xDoc", "    or cgc  = :xDocMascara"},
               {{"xDoc", document_}, {"xDocMascara", masked}});
        if (dm_.qrAux.IsEmpty()) {
            // The pattern the read-back sets anyway: left unset, as before a run's first import,
            // the reopen would walk every supplier to find that none matches a null pattern.
            dm_.qrFornecedor.ParamByName("xRazao").SetAsString(u"%");
            Reopen(dm_.qrFornecedor);
            Append(dm_.qrFornecedor, FornecedorValues(dm_.qrPessoa, document_));
            output_.Log(u"Fornecedor adicionado.");
        }
        auto& fornecedor = dm_.qrFornecedor;
        fornecedor.Close();
        fornecedor.ParamByName("xRazao").SetAsString(u"%");
        fornecedor.SQL().Set(4, " and ( ( cgc = :xDoc ) ");
        fornecedor.SQL().Set(5, " or ( cgc  = :xDocMascara ) )");
        fornecedor.ParamByName("xDoc").SetAsString(document_);
        fornecedor.ParamByName("xDocMascara").SetAsString(masked);
        fornecedor.Open();
        output_.Log(u" ");
        output_.Log(u"Fornecedor: " + fornecedor.FieldByName("CGC").AsString());

        auto& pessoa = dm_.qrPessoa;
        if (pessoa.FieldByName("FORCODIGO").AsInteger() <= 0) {
            pessoa.Edit();
            pessoa.FieldByName("FORCODIGO")
                .SetAsInteger(fornecedor.FieldByName("CODIGO").AsInteger());
            pessoa.Post();
        }
    }

    int WritePurchase() {
        output_.Log(u" ");
        output_.Log(u"Compra (Chave NFe): " + rtl::IntToStr(nfe_.Ide.nNF));
        Append(dm_.qrCompra, CompraValues(nfe_, accessKey_, dm_.qrPessoa));
        const int comCodigo = dm_.qrCompra.FieldByName("COMCODIGO").AsInteger();
        output_.Log(u"Código da Compra: (" + rtl::IntToStr(comCodigo) + u")");
        output_.Log(u" ");
        output_.Log(u"Itens da NFe");
        return comCodigo;
    }

    void WriteItems(int comCodigo) {
        Reopen(dm_.qrCompraItem);
        for (int i = 0; i < nfe_.Det.Count(); ++i) {
            const auto& item = nfe_.Det.Items(i);
            output_.Log(u"Item da NFe " + rtl::IntToStr(item.Prod.nItem));
            Append(dm_.qrCompraItem, CompraItemValues(item, comCodigo));
        }
    }

    // One payable per instalment, each linked to every chosen cost centre.
    void WritePayables() {
        Reopen(dm_.qrContasP);
        output_.Summary(u": " + nfe_.Cobr.Fat.nFat);
        Reopen(dm_.qrPagarCentroCusto);
        auto& chosen = dm_.qrTempCentroCusto;
        for (int j = 0; j < nfe_.Cobr.Dup.Count(); ++j) {
            Append(dm_.qrContasP, ContasPValues(nfe_, j, account_, dm_.qrPessoa));
            const int pagCodigo = dm_.qrContasP.FieldByName("CODIGO").AsInteger();
            if (chosen.IsEmpty()) continue;
            for (chosen.First(); !chosen.Eof(); chosen.Next())
                Append(dm_.qrPagarCentroCusto, PagarCentroCustoValues(pagCodigo, chosen));
        }
    }

    TDM& dm_;
    const nfe::TNFe& nfe_;
    const ImportAccount& account_;
    ImportOutput& output_;
    const std::u16string document_;
    const std::u16string accessKey_;
};

// After a rolled-back import: whether another client has stored the access key meanwhile (the
// database refuses a second purchase with the same key, so this import lost a race).
bool StoredByAnother(TDM& dm, const std::u16string& accessKey) {
    try {
        LookupAccessKey(dm, accessKey);
        return !dm.qrAux.IsEmpty();
    } catch (...) {
        return false;  // the import's own error is the one to report
    }
}

void RollBackQuietly(dataset::Connection& connection) {
    try {
        connection.Rollback();
    } catch (...) {
        // A lost connection has ended the transaction on the server already.
    }
}

// The datasets of the issuer and of the payables are closed at every end after the guards.
void CloseImportDatasets(TDM& dm) {
    dm.qrPessoa.Close();
    dm.qrFornecedor.Close();
    dm.qrContasP.Close();
}

}  // namespace

ImportResult ImportPurchase(TDM& dm, int leuXml, const nfe::TNotasFiscais& documents,
                            const ImportAccount& account, ImportOutput& output) {
    if (leuXml == 0) return {ImportEnd::Refused, u"Leia o Arquivo XML antes de importar..."};
    const nfe::TNFe& nfe = documents.Items(0).NFe();
    const std::u16string accessKey = TrimBlanks(nfe.infNFe.ID);
    if (accessKey.size() <= 40) return {ImportEnd::Refused, u"Chave da NFe Inválida..."};
    if (!account.key) return {ImportEnd::Refused, u"Escolha uma Conta antes de importar..."};

    output.ClearLog();
    output.Log(u"Importação iniciada.");
    const ImportResult result = [&]() -> ImportResult {
        bool started = false;
        try {
            dm.BcoDados.StartTransaction();
            started = true;
            // The refusals keep what was settled before them (person, supplier, link).
            ImportResult ended = PurchaseImport(dm, nfe, accessKey, account, output).Run();
            dm.BcoDados.Commit();
            return ended;
        } catch (...) {
            if (started && dm.BcoDados.InTransaction()) RollBackQuietly(dm.BcoDados);
            output.Log(u"Importação cancelada: nada foi gravado.");
            if (!StoredByAnother(dm, accessKey)) throw;
            return {ImportEnd::Refused, duplicateRefusal};
        }
    }();
    CloseImportDatasets(dm);
    return result;
}

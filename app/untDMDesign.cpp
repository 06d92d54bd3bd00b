// The data module's design: the designed SQL texts line for line (empty lines are filter lines
// that the purchase import fills by number), the fixed field lists and the update statements.
#include <algorithm>
#include <initializer_list>
#include <string>
#include <vector>

#include "untDM.h"
#include "untDMColumns.h"

namespace {

using dmcolumns::Column;

// Each pointer becomes one SQL line, and an empty string stays an empty line, which keeps the line
// positions the filter lines rely on.
void SetLines(dataset::SqlLines& lines, std::initializer_list<const char*> text) {
    lines.Clear();
    for (const char* line : text) lines.Add(line);
}

// Only AddCostCentreFields passes a label; AddCompraFields sets its labels on the returned
// definition afterwards.
dataset::FieldDef Def(const Column& column, std::u16string label = {}) {
    return {column.name, column.type, column.size, column.notNull, std::move(label)};
}

void AddFields(dataset::Query& query, std::span<const Column> columns) {
    for (const Column& column : columns) query.AddField(Def(column));
}

// The name must be in the list, spelt in the same upper case; the comparison is by content through
// string_view, not by pointer.
const Column& ColumnNamed(std::span<const Column> columns, std::string_view name) {
    return *std::find_if(columns.begin(), columns.end(),
                         [&](const Column& c) { return c.name == name; });
}

// The cost-centre queries list code, level and description, under the grids' titles.
void AddCostCentreFields(dataset::Query& query) {
    // The fields are added as code, level, description, not in the table's code, description,
    // level order.
    const auto columns = dmcolumns::CentroCusto();
    query.AddField(Def(ColumnNamed(columns, "CCUCODIGO"), u"Código"));
    query.AddField(Def(ColumnNamed(columns, "CCUNIVEL"), u"Nível"));
    query.AddField(Def(ColumnNamed(columns, "CCUDESCRICAO"), u"Descrição"));
}

// Insert, modify and delete over every column, the row located by `key` as read.
void SetUpdateStatements(dataset::UpdateSQL& update, const std::string& table,
                         std::span<const Column> columns, const std::string& key) {
    // For CentroCusto keyed by CCUCODIGO, names becomes "CCUCODIGO, CCUDESCRICAO, CCUNIVEL",
    // values ":CCUCODIGO, :CCUDESCRICAO, :CCUNIVEL", and locate "  CentroCusto.CCUCODIGO =
    // :OLD_CCUCODIGO".
    std::string names, values;
    for (const Column& column : columns) {
        // The separator is empty only before the first column, so neither list starts with a
        // comma.
        const std::string separator = names.empty() ? "" : ", ";
        names += separator + column.name;
        values += separator + ":" + column.name;
    }
    // Modify and delete share this one condition line, so a row is found by its key alone.
    const std::string locate = "  " + table + "." + key + " = :OLD_" + key;

    auto& insert = update.InsertSQL();
    insert.Clear();
    insert.Add("INSERT INTO " + table);
    insert.Add("  (" + names + ")");
    insert.Add("VALUES");
    insert.Add("  (" + values + ")");

    auto& modify = update.ModifySQL();
    modify.Clear();
    modify.Add("UPDATE " + table + " SET");
    // Every column, the key included, is set. Each line ends in a comma except the last, so with
    // three columns the last reads "  CCUNIVEL = :CCUNIVEL".
    for (std::size_t i = 0; i < columns.size(); ++i)
        modify.Add(std::string("  ") + columns[i].name + " = :" + columns[i].name +
                   (i + 1 < columns.size() ? "," : ""));
    modify.Add("WHERE");
    modify.Add(locate);

    auto& remove = update.DeleteSQL();
    remove.Clear();
    remove.Add("DELETE FROM " + table);
    remove.Add("WHERE");
    remove.Add(locate);
}

// The purchase grid's display: titles (the other columns show their names) and money columns.
struct CompraDisplay {
    const char* field;
    const char16_t* label;
    bool money;
};
// Looked up by field name for each purchase field; a field not listed keeps the label and currency
// flag that Def gives it.
const CompraDisplay compraDisplay[] = {
    {"COMDATAEMISSAONFE", u"Emissão NFe", false},
    {"COMDOCUMENTO", u"Documento", false},
    {"COMCHAVENFE", u"Chave NFe", false},
    {"COMMODELONFE", u"Modelo NFe", false},
    {"COMSERIENFE", u"Série NFe", false},
    {"COMDESTINNOME", u"Destinatário", false},
    {"COMBASECALCULOICMS", u"Base ICMS", false},
    {"COMVALORICMS", u"Valor ICMS", true},
    {"COMBASECALCULOICMSST", u"Base ICMS ST", false},
    {"COMVALORICMSST", u"Valor ICMS ST", true},
    {"COMVALORPROD", u"", true},
    {"COMFRETE", u"Frete", false},
    {"COMVALORIPI", u"Valor IPI", true},
    {"COMVALORPIS", u"Valor PIS", true},
    {"COMVALORCOFINS", u"", true},
    {"COMVALOROUTROIMP", u"", true},
    {"COMVALORNF", u"Valor NFe", true},
    {"PESNOME", u"Fornecedor", false},
};

void AddCompraFields(dataset::Query& query) {
    // PESNOME comes from the joined pessoa table and is not in dmcolumns::Compra. It is added
    // last, matching its place at the end of the select list, with the type and size of pessoa's
    // PESNOME.
    static constexpr Column pesNome{"PESNOME", dataset::FieldType::String, 80, false};
    // A copy, so the shared Compra list, which also feeds updCompra, stays without PESNOME.
    std::vector<Column> columns(dmcolumns::Compra().begin(), dmcolumns::Compra().end());
    columns.push_back(pesNome);
    for (const Column& column : columns) {
        dataset::FieldDef def = Def(column);
        const auto display = std::find_if(
            std::begin(compraDisplay), std::end(compraDisplay),
            [&](const CompraDisplay& d) { return d.field == std::string_view(column.name); });
        if (display != std::end(compraDisplay)) {
            def.displayLabel = display->label;
            def.currency = display->money;
        }
        query.AddField(std::move(def));
    }
}

}  // namespace

// Runs from the constructor, before any connection; each query gets its SQL, then its fields, then
// its update statements and update object.
void TDM::Design() {
    namespace cols = dmcolumns;

    // Adjacent string literals join, so each split pair is one SQL line. The list makes 25 lines,
    // and the two empty filter lines are the 23rd and 24th, between the name filter and the order
    // by.
    SetLines(qrCompra.SQL(),
             {"select compra.comCodigo, compra.comData, compra.comDataLanc,",
              "          compra.comDocumento, compra.comCodigoUFNfe, compra.comCodigoNumeroNFe,",
              "          compra.comChaveNFe, compra.comChaveNFeDV, compra.comProtocoloAutorizaNFe,",
              "          compra.comNatOperNFe, compra.comModeloNFe, compra.comSerieNFe,",
              "          compra.comNumeroNFe, compra.comDataEmissaoNFe, compra.comDataSaidaNFe,",
              "          compra.comTipoNFe, compra.comMunicipioNFe, compra.comAmbienteNFe,",
              "          compra.pesDocumento, compra.comDestinDoc, compra.comDestinNome,",
              "          compra.comDestinEndereco, compra.comDestinNumero, compra.comDestinCompl,",
              "          compra.comDestinBairro, compra.comDestinCodMunicipio, "
              "compra.comDestinMunicipio,",
              "          compra.comDestinUF, compra.comDestinCEP, compra.comDestinCodPais,",
              "          compra.comDestinPais, compra.comDestinTelefone, compra.comDestinMail,",
              "          compra.comDestinInscrEst, compra.comDestinInscrEstST, "
              "compra.comDestinInscrMun,",
              "          compra.comBaseCalculoICMS, compra.comValorICMS, "
              "compra.comBaseCalculoIcmsST,",
              "          compra.comValorIcmsST, compra.comValorProd, compra.comFrete,",
              "          compra.comSeguro, compra.comDesconto, compra.comValorIPI,",
              "          compra.comValorPIS, compra.comValorCOFINS, compra.comValorOutroImp,",
              "          compra.comValorNF, compra.forCodigo, compra.fpgCodigo,",
              "          pessoa.pesNome",
              "from Compra",
              "left outer join pessoa on pessoa.pesDocumento = compra.pesDocumento",
              "where compra.comDataEmissaoNFe between :xDataIni and :xDataFim",
              "   and pessoa.pesNome like :xNomePessoa",
              "",
              "",
              "order by compra.comDataEmissaoNFe"});
    // The fields come from the column list plus PESNOME, not from this select text, so a column
    // added to one must also be added to the other.
    AddCompraFields(qrCompra);
    SetUpdateStatements(updCompra, "Compra", cols::Compra(), "COMCODIGO");
    qrCompra.SetUpdateObject(&updCompra);

    // Six empty lines, the 3rd to the 8th, sit between the from and the order by.
    SetLines(qrPessoa.SQL(),
             {"select *", "from pessoa", "", "", "", "", "", "", "order by pesNome"});
    AddFields(qrPessoa, cols::Pessoa());
    SetUpdateStatements(updPessoa, "pessoa", cols::Pessoa(), "PESDOCUMENTO");
    qrPessoa.SetUpdateObject(&updPessoa);

    // Four empty lines, the 4th to the 7th, follow the where line on Razao.
    SetLines(qrFornecedor.SQL(), {"select * ", "from fornecedores", "where Razao like :xRazao", "",
                                  "", "", "", "order by Razao"});
    AddFields(qrFornecedor, cols::Fornecedores());
    SetUpdateStatements(updFornecedor, "fornecedores", cols::Fornecedores(), "CODIGO");
    qrFornecedor.SetUpdateObject(&updFornecedor);

    SetLines(qrCompraItem.SQL(),
             {"select coiCodigo, coiItem, coiCodBar, coiCodProduto, coiDescricao,",
              "          coiCFOP, coiUnidade, coiValorUnit, coiQuantiDade, coiDesconto, coiTotal,",
              "          coiICMS_CST, coiICMS_CSOSN, coiBaseCalculoIcms, coiValorIcms,",
              "          coiPIS_CST, coiBaseCalculoPIS, coiValorPIS,",
              "          coiCOFINS_CST, coiBaseCalculoCOFINS, coiValorCOFINS,",
              "          comCodigo", "from CompraItem"});
    AddFields(qrCompraItem, cols::CompraItem());
    SetUpdateStatements(updCompraItem, "CompraItem", cols::CompraItem(), "COICODIGO");
    qrCompraItem.SetUpdateObject(&updCompraItem);

    // Its key comes from GEN_ContasP_ID in qrContasPBeforePost, not from max plus one.
    SetLines(qrContasP.SQL(), {"select *", "from ContasP"});
    AddFields(qrContasP, cols::ContasP());
    SetUpdateStatements(updContasP, "ContasP", cols::ContasP(), "CODIGO");
    qrContasP.SetUpdateObject(&updContasP);

    SetLines(qrContaCorrente.SQL(), {"select *", "from TabDes", "order by Descri"});
    AddFields(qrContaCorrente, cols::TabDes());

    // No update object is set, and SenhaConfere in the login replaces this text with the same
    // statement before each try.
    SetLines(qrUsuario.SQL(), {"select * ", "from usuarios", "where senha = :xSenha"});
    AddFields(qrUsuario, cols::Usuarios());

    // Level 0 rows are left out; the empty 4th line is a filter slot between the where and the
    // order by.
    SetLines(qrTempCentroCusto.SQL(), {"select * ", "from TempCentroCusto", "where ccuNivel >= 1",
                                       "", "order by ccuNivel, ccuDescricao"});
    AddCostCentreFields(qrTempCentroCusto);
    SetUpdateStatements(updTempCentroCusto, "TempCentroCusto", cols::CentroCusto(), "CCUCODIGO");
    qrTempCentroCusto.SetUpdateObject(&updTempCentroCusto);

    // The inner joins keep only rows that have a matching ContasP row and a CentroCusto row of
    // level above 0.
    SetLines(qrPagarCentroCusto.SQL(),
             {"select PagarCentroCusto.pccCodigo, PagarCentroCusto.pagCodigo, "
              "PagarCentroCusto.ccuCodigo,",
              "          CentroCusto.ccuDescricao, CentroCusto.ccuNivel", "from PagarCentroCusto",
              "inner join ContasP on PagarCentroCusto.pagCodigo =  ContasP.Codigo",
              "inner join CentroCusto on PagarCentroCusto.ccuCodigo = CentroCusto.ccuCodigo",
              "where CentroCusto.ccuNivel > 0", "order by CentroCusto.ccuNivel"});
    // The two joined CentroCusto columns are appended after the table's own three. The update
    // statements cover only PagarCentroCusto's columns, so description and level are read only.
    AddFields(qrPagarCentroCusto, cols::PagarCentroCusto());
    qrPagarCentroCusto.AddField(Def(ColumnNamed(cols::CentroCusto(), "CCUDESCRICAO")));
    qrPagarCentroCusto.AddField(Def(ColumnNamed(cols::CentroCusto(), "CCUNIVEL")));
    SetUpdateStatements(updPagarCentroCusto, "PagarCentroCusto", cols::PagarCentroCusto(),
                        "PCCCODIGO");
    qrPagarCentroCusto.SetUpdateObject(&updPagarCentroCusto);

    // Lists only level 0 rows, the ones qrCentroCusto's level filter leaves out; both queries
    // write CentroCusto, each through its own UpdateSQL.
    SetLines(qrCentroCustoConta.SQL(),
             {"select * ", "from CentroCusto", "where ccuDescricao like :xDescricao",
              "  and ccuNivel = 0", "order by ccuDescricao"});
    AddCostCentreFields(qrCentroCustoConta);
    SetUpdateStatements(updCentroCustoConta, "CentroCusto", cols::CentroCusto(), "CCUCODIGO");
    qrCentroCustoConta.SetUpdateObject(&updCentroCustoConta);

    // The empty 4th line, between the description filter and the level condition, is a filter
    // slot; the level condition starts with and, so it still extends the where.
    SetLines(qrCentroCusto.SQL(),
             {"select * ", "from CentroCusto", "where ccuDescricao like :xDescricao", "",
              "  and ccuNivel >= 1", "order by ccuNivel, ccuDescricao"});
    AddCostCentreFields(qrCentroCusto);
    SetUpdateStatements(updCentroCusto, "CentroCusto", cols::CentroCusto(), "CCUCODIGO");
    qrCentroCusto.SetUpdateObject(&updCentroCusto);

    // This query reads the same table as qrContaCorrente but, unlike it, gets update statements
    // keyed by CODIGO.
    SetLines(qrPlanoContas.SQL(), {"select * ", "from tabdes", "order by Descri"});
    AddFields(qrPlanoContas, cols::TabDes());
    SetUpdateStatements(updPlanoContas, "tabdes", cols::TabDes(), "CODIGO");
    qrPlanoContas.SetUpdateObject(&updPlanoContas);
}

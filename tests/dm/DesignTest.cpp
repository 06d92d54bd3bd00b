// The data module's design as the windows and the import rely on it: SQL texts line for line,
// parameters, filter lines, fields and update statements. No database needed.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "untDM.h"

namespace {

using Lines = std::vector<std::string>;

// Parameter names in index order, so an expectation checks their order as well as the names.
std::vector<std::string> ParamNames(dataset::Query& query) {
    std::vector<std::string> names;
    for (int i = 0; i < query.ParamCount(); ++i) names.push_back(query.Params(i).Name());
    return names;
}

// Field names in index order; the counts come from the design, since no query in this file is
// opened.
std::vector<std::string> FieldNames(dataset::Query& query) {
    std::vector<std::string> names;
    for (int i = 0; i < query.FieldCount(); ++i) names.push_back(query.Fields(i).FieldName());
    return names;
}

// gtest builds a new fixture for each test, so the SQL lines one test edits are never the ones
// another test reads.
class DesignTest : public ::testing::Test {
  protected:
    TDM dm{"/nonexistent"};
};

// Compares each designed query's text line by line, its line count, its parameter names, and that
// it starts closed; qrAux is expected to have no text and no fields.
TEST_F(DesignTest, EveryDesignedQueryReadsLineForLine) {
    // Adjacent string literals join into one element, so a line written across two literals is
    // still one SQL line; qrCompra's 25 lines include two written that way. Empty strings are
    // lines kept empty in the design, slots that filter code can fill later.
    const struct {
        dataset::Query& query;
        Lines lines;
        std::vector<std::string> params;
    } cases[] = {
        {dm.qrCompra,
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
          "          compra.comBaseCalculoICMS, compra.comValorICMS, compra.comBaseCalculoIcmsST,",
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
          "order by compra.comDataEmissaoNFe"},
         {"xDataIni", "xDataFim", "xNomePessoa"}},
        {dm.qrPessoa, {"select *", "from pessoa", "", "", "", "", "", "", "order by pesNome"}, {}},
        {dm.qrFornecedor,
         {"select * ", "from fornecedores", "where Razao like :xRazao", "", "", "", "",
          "order by Razao"},
         {"xRazao"}},
        {dm.qrCompraItem,
         {"select coiCodigo, coiItem, coiCodBar, coiCodProduto, coiDescricao,",
          "          coiCFOP, coiUnidade, coiValorUnit, coiQuantiDade, coiDesconto, coiTotal,",
          "          coiICMS_CST, coiICMS_CSOSN, coiBaseCalculoIcms, coiValorIcms,",
          "          coiPIS_CST, coiBaseCalculoPIS, coiValorPIS,",
          "          coiCOFINS_CST, coiBaseCalculoCOFINS, coiValorCOFINS,", "          comCodigo",
          "from CompraItem"},
         {}},
        {dm.qrContasP, {"select *", "from ContasP"}, {}},
        {dm.qrContaCorrente, {"select *", "from TabDes", "order by Descri"}, {}},
        {dm.qrUsuario, {"select * ", "from usuarios", "where senha = :xSenha"}, {"xSenha"}},
        {dm.qrTempCentroCusto,
         {"select * ", "from TempCentroCusto", "where ccuNivel >= 1", "",
          "order by ccuNivel, ccuDescricao"},
         {}},
        {dm.qrPagarCentroCusto,
         {"select PagarCentroCusto.pccCodigo, PagarCentroCusto.pagCodigo, "
          "PagarCentroCusto.ccuCodigo,",
          "          CentroCusto.ccuDescricao, CentroCusto.ccuNivel", "from PagarCentroCusto",
          "inner join ContasP on PagarCentroCusto.pagCodigo =  ContasP.Codigo",
          "inner join CentroCusto on PagarCentroCusto.ccuCodigo = CentroCusto.ccuCodigo",
          "where CentroCusto.ccuNivel > 0", "order by CentroCusto.ccuNivel"},
         {}},
        {dm.qrCentroCustoConta,
         {"select * ", "from CentroCusto", "where ccuDescricao like :xDescricao",
          "  and ccuNivel = 0", "order by ccuDescricao"},
         {"xDescricao"}},
        {dm.qrCentroCusto,
         {"select * ", "from CentroCusto", "where ccuDescricao like :xDescricao", "",
          "  and ccuNivel >= 1", "order by ccuNivel, ccuDescricao"},
         {"xDescricao"}},
        {dm.qrPlanoContas, {"select * ", "from tabdes", "order by Descri"}, {}},
    };
    // Counts are listed separately so Count() is checked on its own as well as the line vector.
    // They follow the order of cases; for example, qrPessoa has 9: two text lines, six empty slots
    // and the order by line.
    const std::size_t expectedCounts[] = {25, 9, 8, 7, 2, 3, 3, 5, 7, 5, 6, 3};
    // Equal sizes keep expectedCounts[i] in range for every case.
    ASSERT_EQ(std::size(cases), std::size(expectedCounts));
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        auto& query = cases[i].query;
        // Labels any failure inside the loop with the query's name.
        SCOPED_TRACE(query.Name());
        EXPECT_EQ(query.SQL().Lines(), cases[i].lines);
        EXPECT_EQ(static_cast<std::size_t>(query.SQL().Count()), expectedCounts[i]);
        EXPECT_EQ(ParamNames(query), cases[i].params);
        EXPECT_FALSE(query.Active());
    }
    // qrAux has no designed text or fields; the next-key handlers give it a text each time they
    // run, as the next-key tests check.
    EXPECT_EQ(dm.qrAux.SQL().Count(), 0);
    EXPECT_EQ(dm.qrAux.FieldCount(), 0);
}

// Filling an empty slot rebuilds the parameter list from the text, while a parameter still named
// after the edit keeps its value and type.
TEST_F(DesignTest, FilterLinesKeepTheParametersThatSurvive) {
    // Slot 2 is the first of qrPessoa's six empty slots, so the line count stays 9 and order by
    // stays last.
    dm.qrPessoa.SQL().Set(2, " where pesDocumento = :xDoc ");
    EXPECT_EQ(dm.qrPessoa.SQL().Lines(),
              (Lines{"select *", "from pessoa", " where pesDocumento = :xDoc ", "", "", "", "", "",
                     "order by pesNome"}));
    // xDoc is the only parameter, since qrPessoa's designed text had none, and a newly made
    // parameter starts null.
    EXPECT_EQ(ParamNames(dm.qrPessoa), std::vector<std::string>{"xDoc"});
    EXPECT_TRUE(dm.qrPessoa.ParamByName("xDoc").IsNull());

    // The value is set before the edits, to show that editing other lines leaves it in place.
    dm.qrFornecedor.ParamByName("xRazao").SetAsString(u"%");
    // Slots 4 and 5 are empty in the eight-line text, so filling them neither adds lines nor moves
    // order by from index 7.
    dm.qrFornecedor.SQL().Set(4, " and ( ( cgc = '12345678000195' ) ");
    dm.qrFornecedor.SQL().Set(5, " or ( cgc  = '12.345.678/0001-95' ) )");
    EXPECT_EQ(dm.qrFornecedor.SQL().Count(), 8);
    EXPECT_EQ(dm.qrFornecedor.SQL()[7], "order by Razao");
    EXPECT_EQ(ParamNames(dm.qrFornecedor), std::vector<std::string>{"xRazao"});
    EXPECT_EQ(dm.qrFornecedor.ParamByName("xRazao").AsString(), u"%");
    // The type that SetAsString gave the parameter also survives, not only its text.
    EXPECT_EQ(dm.qrFornecedor.ParamByName("xRazao").DataType(), dataset::FieldType::String);
}

// Every update object follows the same three statements built from its table, key and column list.
// PagarCentroCusto is spelled out in full as the pattern; the loop then checks the others by their
// shape and counts.
TEST_F(DesignTest, UpdateStatementsFollowOnePattern) {
    EXPECT_EQ(dm.updPagarCentroCusto.InsertSQL().Lines(),
              (Lines{"INSERT INTO PagarCentroCusto", "  (PCCCODIGO, PAGCODIGO, CCUCODIGO)",
                     "VALUES", "  (:PCCCODIGO, :PAGCODIGO, :CCUCODIGO)"}));
    EXPECT_EQ(dm.updPagarCentroCusto.ModifySQL().Lines(),
              (Lines{"UPDATE PagarCentroCusto SET", "  PCCCODIGO = :PCCCODIGO,",
                     "  PAGCODIGO = :PAGCODIGO,", "  CCUCODIGO = :CCUCODIGO", "WHERE",
                     "  PagarCentroCusto.PCCCODIGO = :OLD_PCCCODIGO"}));
    EXPECT_EQ(dm.updPagarCentroCusto.DeleteSQL().Lines(),
              (Lines{"DELETE FROM PagarCentroCusto", "WHERE",
                     "  PagarCentroCusto.PCCCODIGO = :OLD_PCCCODIGO"}));

    // columns is the number of table columns in the update statements. For qrCompra that is 51,
    // one less than its 52 fields, because PESNOME comes from the join.
    const struct {
        dataset::Query& query;
        dataset::UpdateSQL& update;
        std::string table, key, firstColumn;
        int columns;
    } cases[] = {
        {dm.qrCompra, dm.updCompra, "Compra", "COMCODIGO", "COMCODIGO", 51},
        {dm.qrPessoa, dm.updPessoa, "pessoa", "PESDOCUMENTO", "PESDOCUMENTO", 20},
        {dm.qrFornecedor, dm.updFornecedor, "fornecedores", "CODIGO", "CODIGO", 55},
        {dm.qrCompraItem, dm.updCompraItem, "CompraItem", "COICODIGO", "COICODIGO", 22},
        {dm.qrContasP, dm.updContasP, "ContasP", "CODIGO", "CODIGO", 54},
        {dm.qrTempCentroCusto, dm.updTempCentroCusto, "TempCentroCusto", "CCUCODIGO", "CCUCODIGO",
         3},
        {dm.qrPagarCentroCusto, dm.updPagarCentroCusto, "PagarCentroCusto", "PCCCODIGO",
         "PCCCODIGO", 3},
        {dm.qrCentroCustoConta, dm.updCentroCustoConta, "CentroCusto", "CCUCODIGO", "CCUCODIGO", 3},
        {dm.qrCentroCusto, dm.updCentroCusto, "CentroCusto", "CCUCODIGO", "CCUCODIGO", 3},
        {dm.qrPlanoContas, dm.updPlanoContas, "tabdes", "CODIGO", "CODIGO", 10},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.table);
        EXPECT_EQ(c.query.UpdateObject(), &c.update);
        const auto& insert = c.update.InsertSQL();
        // Four lines: INSERT INTO, the column list, VALUES and the parameter list; asserting the
        // count keeps insert[3] in range.
        ASSERT_EQ(insert.Count(), 4);
        EXPECT_EQ(insert[0], "INSERT INTO " + c.table);
        EXPECT_TRUE(insert[1].starts_with("  (" + c.firstColumn + ", "));
        // Columns are counted as commas plus one: PagarCentroCusto's list has two commas, so 3.
        EXPECT_EQ(std::count(insert[1].begin(), insert[1].end(), ',') + 1, c.columns);
        // Each column has exactly one colon-prefixed parameter on the VALUES line.
        EXPECT_EQ(std::count(insert[3].begin(), insert[3].end(), ':'), c.columns);
        const auto& modify = c.update.ModifySQL();
        // The UPDATE header, one assignment line per column, WHERE and the locate line: 3 columns
        // give 6 lines for PagarCentroCusto, and 51 give 54 for Compra.
        EXPECT_EQ(modify.Count(), c.columns + 3);
        EXPECT_EQ(modify[1], "  " + c.firstColumn + " = :" + c.firstColumn + ",");
        // The row is located by the key's OLD_ parameter, the value it had before the edit.
        const std::string locate = "  " + c.table + "." + c.key + " = :OLD_" + c.key;
        EXPECT_EQ(modify[modify.Count() - 1], locate);
        // Delete shares the same locate line, so its three lines are fixed once the table and key
        // are known.
        EXPECT_EQ(c.update.DeleteSQL().Lines(), (Lines{"DELETE FROM " + c.table, "WHERE", locate}));
    }
    // qrContaCorrente reads tabdes just as qrPlanoContas does, but only qrPlanoContas has an
    // update object.
    for (auto* readOnly : {&dm.qrContaCorrente, &dm.qrUsuario, &dm.qrAux})
        EXPECT_EQ(readOnly->UpdateObject(), nullptr) << readOnly->Name();
}

TEST_F(DesignTest, FieldListsWithTheirLabels) {
    // The three cost-centre queries share the same fields, labels and a description size of 100.
    for (auto* query : {&dm.qrTempCentroCusto, &dm.qrCentroCustoConta, &dm.qrCentroCusto}) {
        SCOPED_TRACE(query->Name());
        EXPECT_EQ(FieldNames(*query),
                  (std::vector<std::string>{"CCUCODIGO", "CCUNIVEL", "CCUDESCRICAO"}));
        EXPECT_EQ(query->Fields(0).DisplayLabel(), u"Código");
        EXPECT_EQ(query->Fields(1).DisplayLabel(), u"Nível");
        EXPECT_EQ(query->Fields(2).DisplayLabel(), u"Descrição");
        EXPECT_EQ(query->Fields(2).Size(), 100);
    }
    EXPECT_EQ(FieldNames(dm.qrPagarCentroCusto),
              (std::vector<std::string>{"PCCCODIGO", "PAGCODIGO", "CCUCODIGO", "CCUDESCRICAO",
                                        "CCUNIVEL"}));

    // The 51 Compra columns plus PESNOME from the join, which comes last at index 51 with size 80.
    ASSERT_EQ(dm.qrCompra.FieldCount(), 52);
    EXPECT_EQ(dm.qrCompra.Fields(51).FieldName(), "PESNOME");
    EXPECT_EQ(dm.qrCompra.Fields(51).Size(), 80);
    // A field without its own label shows its field name, as the last three entries expect.
    const struct {
        const char* field;
        std::u16string label;
    } labels[] = {
        {"COMDATAEMISSAONFE", u"Emissão NFe"},
        {"COMDOCUMENTO", u"Documento"},
        {"PESNOME", u"Fornecedor"},
        {"COMSERIENFE", u"Série NFe"},
        {"COMVALORNF", u"Valor NFe"},
        {"COMNATOPERNFE", u"COMNATOPERNFE"},
        {"PESDOCUMENTO", u"PESDOCUMENTO"},
        {"FPGCODIGO", u"FPGCODIGO"},
    };
    for (const auto& l : labels)
        EXPECT_EQ(dm.qrCompra.FieldByName(l.field).DisplayLabel(), l.label) << l.field;
    // Currency flags, collected in field order; base amounts, freight, insurance and discount are
    // not among them.
    std::vector<std::string> money;
    for (int i = 0; i < dm.qrCompra.FieldCount(); ++i)
        if (dm.qrCompra.Fields(i).Currency()) money.push_back(dm.qrCompra.Fields(i).FieldName());
    EXPECT_EQ(money, (std::vector<std::string>{"COMVALORICMS", "COMVALORICMSST", "COMVALORPROD",
                                               "COMVALORIPI", "COMVALORPIS", "COMVALORCOFINS",
                                               "COMVALOROUTROIMP", "COMVALORNF"}));

    // Field counts for the other queries. Each one with an update object has as many fields as its
    // update statements have columns; for example, 55 for qrFornecedor.
    const struct {
        dataset::Query& query;
        int fields;
    } counts[] = {{dm.qrPessoa, 20},     {dm.qrFornecedor, 55},    {dm.qrCompraItem, 22},
                  {dm.qrContasP, 54},    {dm.qrContaCorrente, 10}, {dm.qrUsuario, 9},
                  {dm.qrPlanoContas, 10}};
    for (const auto& c : counts) EXPECT_EQ(c.query.FieldCount(), c.fields) << c.query.Name();
}

}  // namespace

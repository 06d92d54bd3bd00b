// Every column of the rows one import writes, against the complete invoice fixture.
#include "ImportFixture.h"
#include "RowCheck.h"

namespace import_test {
namespace {

using dataset::Value;

// Wrap raw values as dataset::Value for the expected rows.
Value Int(int64_t v) {
    return v;
}
Value Text(const char16_t* v) {
    return std::u16string(v);
}
// A day count: the date's number plus the time as a fraction of a day, so 09:15 adds 555/1440.
Value Moment(int y, int m, int d, int h = 0, int min = 0) {
    return rtl::EncodeDate(y, m, d) + rtl::EncodeTime(h, min, 0, 0);
}
// Tolerance for columns stamped with the current time; a day has 1440 minutes.
const double oneMinute = 1.0 / 1440;
// The issuer name as pessoa, fornecedores and ContasP store it, with its non-ASCII letters intact.
const char16_t* const issuerName = u"Indústria de Peças Ação & Cia Ltda";

class ImportColumnsTest : public ImportFixture {
  protected:
    // Every test reads the rows of one import of the complete invoice, with cost centre 30 at
    // level 1 chosen; the ASSERT stops a test whose import did not finish.
    void SetUp() override {
        ImportFixture::SetUp();
        Load(FixtureText(completeInvoice));
        ChooseCostCentres({{30, 1}});
        ASSERT_EQ(Import().end, ImportEnd::Done);
    }
};

TEST_F(ImportColumnsTest, Pessoa) {
    // PESDOCUMENTO holds the issuer's number as bare digits, and FORCODIGO points to the supplier
    // row that the same import inserted.
    ExpectRow(*Select("select * from pessoa"),
              {{"PESDOCUMENTO", Text(u"11222333000181")},
               {"PESNOME", Text(issuerName)},
               {"PESFANTASIA", Text(u"Peças Ação")},
               {"PESENDERECO", Text(u"Avenida João Paulo II")},
               {"PESNUMERO", Text(u"1500")},
               {"PESCOMPL", Text(u"Bloco B")},
               {"PESBAIRRO", Text(u"Jardim Botânico")},
               {"PESCODMUNICIPIO", Text(u"4106902")},
               {"PESMUNICIPIO", Text(u"Curitiba")},
               {"PESUF", Text(u"PR")},
               {"PESCEP", Text(u"8012000")},  // the leading zero is not kept
               {"PESCODPAIS", Text(u"1058")},
               {"PESPAIS", Text(u"BRAS")},  // cut to the column's four characters
               {"PESTELEFONE", Text(u"4133335555")},
               {"PESINSCREST", Text(u"9087654321")},
               {"PESINSCRESTST", Text(u"1234567890")},
               {"PESINSCRMUN", Text(u"55667788")},
               {"PESCNAE", Text(u"2542000")},
               {"FORCODIGO", Int(1)}});
}

TEST_F(ImportColumnsTest, Fornecedores) {
    // CGC keeps the formatted number that pessoa stores as bare digits, ENDERECO joins street and
    // number, and DTCAD is today's date.
    ExpectRow(*Select("select * from fornecedores"),
              {{"CODIGO", Int(1)},
               {"DTCAD", rtl::Date()},
               {"INSCRICAO", Text(u"9087654321")},
               {"CGC", Text(u"11.222.333/0001-81")},
               {"RAZAO", Text(issuerName)},
               {"FANTAZIA", Text(u"Peças Ação")},
               {"ENDERECO", Text(u"Avenida João Paulo II, 1500")},
               {"BAIRRO", Text(u"Jardim Botânico")},
               {"CIDADE", Text(u"Curitiba")},
               {"CEP", Text(u"8012000")},
               {"UF", Text(u"PR")},
               {"TELEFONE", Text(u"4133335555")},
               {"EMAIL", Text(u"")}});
}

TEST_F(ImportColumnsTest, Compra) {
    // The totals agree with the items: 145.25 is 25.25 + 80 + 40, PIS 0.68 is 0.42 plus 0.65% of
    // 40, and COFINS 3.12 is 1.92 plus 3% of 40. The invoice total 165.11 is 145.25 + 10 + 2.5 -
    // 1.25 + 3.40 + 2.21 + 3.0, and the issue times must match within 1e-6 of a day.
    ExpectRow(*Select("select * from Compra"),
              {{"COMCODIGO", Int(1)},
               {"COMDATALANC", rtl::Now(), oneMinute},
               {"COMDOCUMENTO", Text(u"4567")},
               {"COMCODIGONUMERONFE", Int(4567)},
               {"COMCHAVENFE", Text(u"NFe41240611222333000181550010000045671987654321")},
               {"COMPROTOCOLOAUTORIZANFE", Text(u"141240000098765")},
               {"COMNATOPERNFE", Text(u"Venda de produção do")},
               {"COMMODELONFE", Int(55)},
               {"COMSERIENFE", Int(1)},
               {"COMNUMERONFE", Int(4567)},
               {"COMDATAEMISSAONFE", Moment(2024, 6, 14, 9, 15), 1e-6},
               {"COMDATASAIDANFE", Moment(2024, 6, 15, 7, 30), 1e-6},
               {"COMMUNICIPIONFE", Text(u"4106902")},
               {"PESDOCUMENTO", Text(u"11222333000181")},
               {"COMBASECALCULOICMS", 25.25},
               {"COMVALORICMS", 4.55},
               {"COMBASECALCULOICMSST", 12.30},
               {"COMVALORICMSST", 2.21},
               {"COMVALORPROD", 145.25},
               {"COMFRETE", 10.0},
               {"COMSEGURO", 2.5},
               {"COMDESCONTO", 1.25},
               {"COMVALORIPI", 3.40},
               {"COMVALORPIS", 0.68},
               {"COMVALORCOFINS", 3.12},
               {"COMVALOROUTROIMP", 3.0},
               {"COMVALORNF", 165.11},
               {"FORCODIGO", Int(1)},
               {"FPGCODIGO", Int(0)}});
}

TEST_F(ImportColumnsTest, CompraItemOfAnIcms00ItemWithPisAndCofins) {
    // Like the ICMS rate of 18, the PIS and COFINS base columns hold rates: 1.65% of 25.25 rounds
    // to 0.42 and 7.60% to 1.92, just as 18% gives 4.55.
    ExpectRow(*Select("select * from CompraItem where COIITEM = 1"),
              {{"COICODIGO", Int(1)},
               {"COIITEM", Int(1)},
               {"COICODBAR", Text(u"7891000100103")},
               {"COICODPRODUTO", Text(u"CH-002")},
               {"COIDESCRICAO", Text(u"Chapa de aço galvanizado 2 mm")},
               {"COICFOP", Text(u"5101")},
               {"COIUNIDADE", Text(u"KG")},  // the taxable unit, not the commercial one
               {"COIVALORUNIT", 10.1},
               {"COIQUANTIDADE", 2.5},
               {"COIDESCONTO", 1.25},
               {"COITOTAL", 25.25},  // qCom x vUnCom, within double precision
               {"COIICMS_CST", Text(u"00")},
               {"COIICMS_CSOSN", Text(u"")},
               {"COIBASECALCULOICMS", 18.0},  // the rate, not the base
               {"COIVALORICMS", 4.55},
               {"COIPIS_CST", Text(u"01")},
               {"COIBASECALCULOPIS", 1.65},
               {"COIVALORPIS", 0.42},
               {"COICOFINS_CST", Text(u"01")},
               {"COIBASECALCULOCOFINS", 7.60},
               {"COIVALORCOFINS", 1.92},
               {"COMCODIGO", Int(1)}});
}

TEST_F(ImportColumnsTest, CompraItemCodesOfSimplesAndExemptItems) {
    // Items 2 and 3 in COIITEM order: the Simples item fills only the CSOSN and the exempt one
    // only the CST, with the other code left empty rather than null.
    auto items = Select(
        "select COICODIGO, COICODPRODUTO, COIUNIDADE, COIICMS_CST, COIICMS_CSOSN, COIPIS_CST, "
        "COIBASECALCULOPIS, COICOFINS_CST, COIBASECALCULOCOFINS, COITOTAL from CompraItem "
        "where COIITEM > 1 order by COIITEM");
    const std::vector<Expected> expected[] = {
        {{"COICODIGO", Int(2)},
         {"COICODPRODUTO", Text(u"PARAFUSO-INOX")},
         {"COIUNIDADE", Text(u"UNI")},
         {"COIICMS_CST", Text(u"")},
         {"COIICMS_CSOSN", Text(u"102")},
         {"COIPIS_CST", Text(u"07")},
         {"COIBASECALCULOPIS", 0.0},
         {"COICOFINS_CST", Text(u"07")},
         {"COIBASECALCULOCOFINS", 0.0},
         {"COITOTAL", 80.0}},
        {{"COICODIGO", Int(3)},
         {"COICODPRODUTO", Text(u"LX-3")},
         {"COIUNIDADE", Text(u"PC")},
         {"COIICMS_CST", Text(u"40")},
         {"COIICMS_CSOSN", Text(u"")},
         {"COIPIS_CST", Text(u"99")},
         {"COIBASECALCULOPIS", 0.65},
         {"COICOFINS_CST", Text(u"99")},
         {"COIBASECALCULOCOFINS", 3.0},
         {"COITOTAL", 40.0}},
    };
    // Each expected row is checked at the query's current record, then the query moves on.
    for (const auto& item : expected) {
        ExpectRow(*items, item);
        items->Next();
    }
}

TEST_F(ImportColumnsTest, ContasPOfTheFirstInstalment) {
    // The first of three instalments: 165.11 / 3 is 55.0367, stored as 55.04 and due a month after
    // the issue date; PARC is NSEQ/NPAR, and CODFOR is the supplier code as text.
    ExpectRow(*Select("select * from ContasP where NSEQ = 1"),
              {{"CODIGO", Int(1)},
               {"CODFOR", Text(u"1")},
               {"NOMFOR", Text(issuerName)},
               {"TITUL", Text(issuerName)},
               {"DEBIT", 55.04},
               {"DTLAN", rtl::Now(), oneMinute},
               {"DATAD", Moment(2024, 6, 14, 9, 15), 1e-6},
               {"HIST", Text(u"Compras de matéria-prima")},
               {"PLCON", Text(u"2.1.3")},
               {"NUMD", Text(u"4567")},
               {"PRED", Moment(2024, 7, 14)},
               {"PC", Text(u"0")},
               {"PLCONH", Text(u"NORMAL")},
               {"NSEQ", Int(1)},
               {"NPAR", Int(3)},
               {"PARC", Text(u"1/3")}});
}

TEST_F(ImportColumnsTest, PagarCentroCusto) {
    // Links payable 1 to cost centre 30, the one chosen in SetUp.
    ExpectRow(*Select("select * from PagarCentroCusto where PAGCODIGO = 1"),
              {{"PCCCODIGO", Int(1)}, {"PAGCODIGO", Int(1)}, {"CCUCODIGO", Int(30)}});
}

}  // namespace
}  // namespace import_test

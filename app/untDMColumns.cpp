/*
 * Describes each table's columns once, as constant arrays of name, type, size and not-null flag
 * built by small helpers. It hands them out as spans over that static storage. The design code
 * turns each span into a query's fields and, in the same order, into the insert, update and delete
 * statements. An array's order therefore sets the column order of those statements.
 */
#include "untDMColumns.h"

namespace dmcolumns {
namespace {

using dataset::FieldType;

// Integer, stamp, float and memo columns carry size 0; only text columns give a size, counted in
// characters.
constexpr Column Int(const char* name, bool notNull = false) {
    return {name, FieldType::Integer, 0, notNull};
}
constexpr Column Text(const char* name, int size, bool notNull = false) {
    return {name, FieldType::String, size, notNull};
}
// Stamp, Dbl and Blob columns are always nullable; only Int and Text can take NotNull.
constexpr Column Stamp(const char* name) {
    return {name, FieldType::DateTime, 0, false};
}
constexpr Column Dbl(const char* name) {
    return {name, FieldType::Float, 0, false};
}
constexpr Column Blob(const char* name) {
    return {name, FieldType::Memo, 0, false};
}
// Named so that call sites read Int("CODIGO", NotNull) rather than a bare true.
constexpr bool NotNull = true;

// Ends with FORCODIGO and FPGCODIGO. The purchase query's PESNOME, joined from pessoa, is not in
// this list, so updCompra never writes it.
constexpr Column compra[] = {
    Int("COMCODIGO", NotNull),
    Stamp("COMDATA"),
    Stamp("COMDATALANC"),
    Text("COMDOCUMENTO", 15),
    Text("COMCODIGOUFNFE", 4),
    Int("COMCODIGONUMERONFE"),
    Text("COMCHAVENFE", 80),
    Int("COMCHAVENFEDV"),
    Text("COMPROTOCOLOAUTORIZANFE", 20),
    Text("COMNATOPERNFE", 20),
    Int("COMMODELONFE"),
    Int("COMSERIENFE"),
    Int("COMNUMERONFE"),
    Stamp("COMDATAEMISSAONFE"),
    Stamp("COMDATASAIDANFE"),
    Int("COMTIPONFE"),
    Text("COMMUNICIPIONFE", 10),
    Int("COMAMBIENTENFE"),
    Text("PESDOCUMENTO", 20),
    Text("COMDESTINDOC", 20),
    Text("COMDESTINNOME", 80),
    Text("COMDESTINENDERECO", 80),
    Text("COMDESTINNUMERO", 60),
    Text("COMDESTINCOMPL", 60),
    Text("COMDESTINBAIRRO", 60),
    Text("COMDESTINCODMUNICIPIO", 10),
    Text("COMDESTINMUNICIPIO", 80),
    Text("COMDESTINUF", 2),
    Text("COMDESTINCEP", 8),
    Text("COMDESTINCODPAIS", 4),
    Text("COMDESTINPAIS", 4),
    Text("COMDESTINTELEFONE", 20),
    Text("COMDESTINMAIL", 150),
    Text("COMDESTININSCREST", 20),
    Text("COMDESTININSCRESTST", 20),
    Text("COMDESTININSCRMUN", 20),
    Dbl("COMBASECALCULOICMS"),
    Dbl("COMVALORICMS"),
    Dbl("COMBASECALCULOICMSST"),
    Dbl("COMVALORICMSST"),
    Dbl("COMVALORPROD"),
    Dbl("COMFRETE"),
    Dbl("COMSEGURO"),
    Dbl("COMDESCONTO"),
    Dbl("COMVALORIPI"),
    Dbl("COMVALORPIS"),
    Dbl("COMVALORCOFINS"),
    Dbl("COMVALOROUTROIMP"),
    Dbl("COMVALORNF"),
    Int("FORCODIGO"),
    Int("FPGCODIGO", NotNull),
};

// COICODIGO is the item's own key, set by qrCompraItemBeforePost. COMCODIGO closes the list and
// has the same name as the purchase key.
constexpr Column compraItem[] = {
    Int("COICODIGO", NotNull), Int("COIITEM"),
    Text("COICODBAR", 13),     Text("COICODPRODUTO", 13),
    Text("COIDESCRICAO", 100), Text("COICFOP", 5),
    Text("COIUNIDADE", 3),     Dbl("COIVALORUNIT"),
    Dbl("COIQUANTIDADE"),      Dbl("COIDESCONTO"),
    Dbl("COITOTAL"),           Text("COIICMS_CST", 3),
    Text("COIICMS_CSOSN", 6),  Dbl("COIBASECALCULOICMS"),
    Dbl("COIVALORICMS"),       Text("COIPIS_CST", 3),
    Dbl("COIBASECALCULOPIS"),  Dbl("COIVALORPIS"),
    Text("COICOFINS_CST", 3),  Dbl("COIBASECALCULOCOFINS"),
    Dbl("COIVALORCOFINS"),     Int("COMCODIGO", NotNull),
};

// PESDOCUMENTO is the key updPessoa locates rows by and the column the purchase query joins on.
constexpr Column pessoa[] = {
    Text("PESDOCUMENTO", 20, NotNull),
    Text("PESNOME", 80),
    Text("PESFANTASIA", 80),
    Text("PESENDERECO", 80),
    Text("PESNUMERO", 60),
    Text("PESCOMPL", 80),
    Text("PESBAIRRO", 80),
    Text("PESCODMUNICIPIO", 10),
    Text("PESMUNICIPIO", 80),
    Text("PESUF", 2),
    Text("PESCEP", 8),
    Text("PESCODPAIS", 4),
    Text("PESPAIS", 4),
    Text("PESTELEFONE", 20),
    Text("PESINSCREST", 20),
    Text("PESINSCRESTST", 20),
    Text("PESINSCRMUN", 20),
    Text("PESCNAE", 10),
    Int("PESREGTRIB"),
    Int("FORCODIGO"),
};

// CODIGO is the key the supplier handler fills and updFornecedor locates rows by; DTCAD is the
// date that handler fills when it is empty.
constexpr Column fornecedores[] = {
    Int("CODIGO", NotNull),
    Stamp("DTCAD"),
    Text("INSCRICAO", 20),
    Text("CGC", 20),
    Text("RAZAO", 50, NotNull),
    Text("FANTAZIA", 50),
    Text("ENDERECO", 50),
    Text("BAIRRO", 30),
    Text("CIDADE", 30),
    Text("CEP", 10),
    Text("UF", 2),
    Text("CONTATO", 40),
    Text("TELEFONE", 30),
    Text("FAX", 15),
    Text("EMAIL", 40),
    Text("SITE", 40),
    Text("TIPO", 1),
    Text("OBS", 50),
    Text("DP1", 40),
    Text("DP2", 40),
    Text("DP3", 40),
    Text("DP4", 40),
    Text("DP5", 40),
    Text("CT1", 40),
    Text("CT2", 40),
    Text("CT3", 40),
    Text("CT4", 40),
    Text("CT5", 40),
    Text("FN1", 25),
    Text("FN2", 25),
    Text("FN3", 25),
    Text("FN4", 25),
    Text("FN5", 25),
    Text("CL1", 20),
    Text("CL2", 20),
    Text("CL3", 20),
    Text("CL4", 20),
    Text("CL5", 20),
    Text("EM1", 50),
    Text("EM2", 50),
    Text("EM3", 50),
    Text("EM4", 50),
    Text("EM5", 50),
    Int("CODEMP"),
    Text("BANCO", 30),
    Text("AGENCIA", 10),
    Text("CONTA", 15),
    Text("FAVORECIDO", 60),
    Text("FORPIX", 200),
    Stamp("FORNASCIMENTO"),
    Text("COMPLEMENTO", 100),
    Text("PESFORNECEDOR", 1),
    Text("PESFUNCIONARIO", 1),
    Text("PESTRANSPORTADORA", 1),
    Text("PESARQUITETO", 1),
};

// CODIGO comes from a database generator rather than max plus one; HISTORICO is this table's one
// memo column.
constexpr Column contasP[] = {
    Int("CODIGO", NotNull),
    Text("BANCO", 5),
    Text("CONTA", 10),
    Text("CODFOR", 5),
    Text("NOMFOR", 45),
    Text("TITUL", 52),
    Text("RECUR", 30),
    Dbl("DEBIT"),
    Dbl("CREDI"),
    Stamp("DTLAN"),
    Stamp("DATAD"),
    Stamp("DTPAG"),
    Text("HIST", 50),
    Text("HIST1", 50),
    Text("PLCON", 5),
    Text("NUMD", 10),
    Stamp("PRED"),
    Text("PC", 1, NotNull),
    Dbl("MULTA"),
    Dbl("JUROS"),
    Dbl("CARTORIO"),
    Dbl("TARIFA"),
    Text("PLCONC", 8),
    Text("HISTPL", 60),
    Text("BX", 1),
    Int("PEDIDO"),
    Text("FC", 1),
    Text("PLCONH", 10),
    Text("PLCONHS", 10),
    Blob("HISTORICO"),
    Text("CODFPGTO", 3),
    Text("FORPGTO", 20),
    Text("CONTACH", 15),
    Text("NUMEROCH", 10),
    Stamp("DATACH"),
    Stamp("VCTOCH"),
    Dbl("VALORCH"),
    Int("CODRT"),
    Text("TRV", 1),
    Text("MOD", 1),
    Int("SEQ"),
    Text("IE", 1),
    Text("AGENCIA", 10),
    Text("FAVORECIDO", 60),
    Text("NBANCO", 30),
    Text("NCONTA", 15),
    Text("FPGTO", 30),
    Int("NSEQ"),
    Int("NPAR"),
    Text("PARC", 10),
    Int("CODEMP"),
    Int("COD_FPGTO"),
    Text("INTEGRACAO", 15),
    Text("COMPETENCIA", 30),
};

// Read by both qrContaCorrente and qrPlanoContas; only qrPlanoContas gets update statements from
// it.
constexpr Column tabDes[] = {
    Int("CODIGO", NotNull), Text("DESCRI", 40), Text("PLCON", 5), Text("CL", 1),
    Text("RT", 1),          Text("CM", 1),      Int("COD_GRU"),   Text("DES_GRU", 50),
    Int("CODEMP"),          Text("EADRE", 1),
};

// No column here is marked not null, and no update statements are built from this list; the login
// only reads it.
constexpr Column usuarios[] = {
    Text("CODIGO", 5),    Text("NOME", 30),   Text("SENHA", 6),
    Text("LIBERA", 202),  Text("MASTER", 1),  Text("ALIAS_REMOTO", 10),
    Text("CONTA_CX", 10), Text("RECEBER", 1), Int("CODEMP"),
};

// Used by qrCentroCustoConta and qrCentroCusto on CentroCusto and by qrTempCentroCusto on
// TempCentroCusto. The first of these lists CCUNIVEL 0 rows, the other two level 1 and above.
constexpr Column centroCusto[] = {
    Int("CCUCODIGO", NotNull),
    Text("CCUDESCRICAO", 100),
    Int("CCUNIVEL", NotNull),
};

// In the design's joins, PAGCODIGO matches ContasP.Codigo and CCUCODIGO matches
// CentroCusto.ccuCodigo; PCCCODIGO is the row's own key.
constexpr Column pagarCentroCusto[] = {
    Int("PCCCODIGO", NotNull),
    Int("PAGCODIGO", NotNull),
    Int("CCUCODIGO", NotNull),
};

}  // namespace

// Each array converts to a span of its full length; the arrays have static storage, so the spans
// stay valid for the whole run.
std::span<const Column> Compra() {
    return compra;
}
std::span<const Column> CompraItem() {
    return compraItem;
}
std::span<const Column> Pessoa() {
    return pessoa;
}
std::span<const Column> Fornecedores() {
    return fornecedores;
}
std::span<const Column> ContasP() {
    return contasP;
}
std::span<const Column> TabDes() {
    return tabDes;
}
std::span<const Column> Usuarios() {
    return usuarios;
}
std::span<const Column> CentroCusto() {
    return centroCusto;
}
std::span<const Column> PagarCentroCusto() {
    return pagarCentroCusto;
}

}  // namespace dmcolumns

/*
 * Builds the column-and-value list of each new row the purchase import writes, and SetFields
 * copies such a list into a query's current record. Values come from the loaded NF-e, from the
 * person row current in a query, or from the chosen account. Each value passes through a small
 * wrapper that fixes its stored type: text, integer, decimal text, money as a double, real, or a
 * date-time day count. The supplier, purchase and payable lists read the person query, so it must
 * be positioned on the issuer's row before they are called.
 */
#include "PurchaseImportRows.h"

#include "PurchaseImport.h"
#include "PurchaseImportText.h"
#include "dataset/Query.h"
#include "nfeConversao.h"
#include "nfeNFe.h"
#include "rtl/Convert.h"
#include "rtl/DateTime.h"

namespace {

using dataset::Value;

Value Text(std::u16string text) {
    return text;
}
// Numbers bound for text columns, written in decimal without padding: a CEP of 1310100 is stored
// as "1310100".
Value DecimalText(int64_t number) {
    return rtl::IntToStr(number);
}
Value Integer(int64_t number) {
    return number;
}
// Fixed-point values go in as the double nearest to their exact value.
Value Money(rtl::Currency amount) {
    return amount.ToDouble();
}
Value Real(double number) {
    return number;
}
// Day counts as they stand: an absent date (0) is stored as 30 December 1899.
Value Moment(rtl::TDateTime moment) {
    return moment;
}

// Reads the named column of the query's current row as text, so the result depends on where the
// caller left that query's cursor.
std::u16string Field(dataset::Query& query, const char* name) {
    return query.FieldByName(name).AsString();
}

}  // namespace

// Assigns the values in list order to the query's current record; the caller appends or edits
// before and posts after, as the import's Append helper does.
void SetFields(dataset::Query& query, const ColumnValues& values) {
    for (const auto& [name, value] : values) query.FieldByName(name).SetValue(value);
}

// The document is the trimmed CNPJ/CPF passed in. FORCODIGO starts at 0, and the import links the
// person to its supplier only while FORCODIGO is 0 or less.
ColumnValues PessoaValues(const nfe::TNFe& nfe, const std::u16string& document) {
    const auto& emit = nfe.Emit;
    const auto& address = emit.EnderEmit;
    return {
        {"PESDOCUMENTO", Text(document)},
        {"PESNOME", Text(emit.xNome)},
        {"PESFANTASIA", Text(emit.xFant)},
        {"PESCEP", DecimalText(address.CEP)},
        {"PESENDERECO", Text(address.xLgr)},
        {"PESNUMERO", Text(address.nro)},
        {"PESCOMPL", Text(address.xCpl)},
        {"PESBAIRRO", Text(address.xBairro)},
        {"PESMUNICIPIO", Text(address.xMun)},
        {"PESUF", Text(address.UF)},
        {"PESCODMUNICIPIO", DecimalText(address.cMun)},
        {"PESCODPAIS", DecimalText(address.cPais)},
        {"PESPAIS", Text(address.xPais)},
        {"PESTELEFONE", Text(address.fone)},
        {"PESINSCREST", Text(emit.IE)},
        {"PESINSCRESTST", Text(emit.IEST)},
        {"PESINSCRMUN", Text(emit.IM)},
        {"PESCNAE", Text(emit.CNAE)},
        {"FORCODIGO", Integer(0)},
    };
}

// CGC stores the masked form, e.g. 12345678000190 becomes 12.345.678/0001-90, while the supplier
// lookup matches either form. ENDERECO joins street and number with ", ", and DTCAD is today's
// date.
ColumnValues FornecedorValues(dataset::Query& pessoa, const std::u16string& document) {
    return {
        {"CGC", Text(CnpjMask(document))},
        {"DTCAD", Moment(rtl::Date())},
        {"INSCRICAO", Text(Field(pessoa, "PESINSCREST"))},
        {"RAZAO", Text(Field(pessoa, "PESNOME"))},
        {"FANTAZIA", Text(Field(pessoa, "PESFANTASIA"))},
        {"ENDERECO", Text(Field(pessoa, "PESENDERECO") + u", " + Field(pessoa, "PESNUMERO"))},
        {"BAIRRO", Text(Field(pessoa, "PESBAIRRO"))},
        {"CIDADE", Text(Field(pessoa, "PESMUNICIPIO"))},
        {"UF", Text(Field(pessoa, "PESUF"))},
        {"CEP", Text(Field(pessoa, "PESCEP"))},
        {"TELEFONE", Text(Field(pessoa, "PESTELEFONE"))},
        {"EMAIL", Text(u"")},
    };
}

// nNF goes in three times, as text in COMDOCUMENTO and as an integer in the two NF-e number
// columns. COMDATALANC is the moment of the import. FORCODIGO comes from the person row, so this
// must run after the person is linked to its supplier.
ColumnValues CompraValues(const nfe::TNFe& nfe, const std::u16string& accessKey,
                          dataset::Query& pessoa) {
    const auto& ide = nfe.Ide;
    const auto& total = nfe.Total.ICMSTot;
    return {
        {"COMDOCUMENTO", DecimalText(ide.nNF)},
        {"COMCHAVENFE", Text(accessKey)},
        {"PESDOCUMENTO", Text(Field(pessoa, "PESDOCUMENTO"))},
        {"PESNOME", Text(Field(pessoa, "PESNOME"))},
        {"COMDATALANC", Moment(rtl::Now())},
        {"COMSERIENFE", Integer(ide.serie)},
        {"COMDATAEMISSAONFE", Moment(ide.dEmi)},
        {"COMDATASAIDANFE", Moment(ide.dSaiEnt)},
        {"COMCODIGONUMERONFE", Integer(ide.nNF)},
        {"COMPROTOCOLOAUTORIZANFE", Text(nfe.procNFe.nProt)},
        {"COMNATOPERNFE", Text(ide.natOp)},
        {"COMMODELONFE", Integer(ide.modelo)},
        {"COMNUMERONFE", Integer(ide.nNF)},
        {"COMMUNICIPIONFE", DecimalText(ide.cMunFG)},
        {"COMBASECALCULOICMS", Money(total.vBC)},
        {"COMVALORICMS", Money(total.vICMS)},
        {"COMBASECALCULOICMSST", Money(total.vBCST)},
        {"COMVALORICMSST", Money(total.vST)},
        {"COMVALORPROD", Money(total.vProd)},
        {"COMFRETE", Money(total.vFrete)},
        {"COMSEGURO", Money(total.vSeg)},
        {"COMDESCONTO", Money(total.vDesc)},
        {"COMVALORIPI", Money(total.vIPI)},
        {"COMVALORPIS", Money(total.vPIS)},
        {"COMVALORCOFINS", Money(total.vCOFINS)},
        {"COMVALOROUTROIMP", Money(total.vOutro)},
        {"COMVALORNF", Money(total.vNF)},
        {"FORCODIGO", Integer(pessoa.FieldByName("FORCODIGO").AsInteger())},
        {"FPGCODIGO", Integer(0)},
    };
}

// COITOTAL is computed as quantity times unit value: 2.5 units at 4.00 give 10.0. The item's
// discount is kept apart in COIDESCONTO and is not subtracted. The tax codes are stored through
// nfe's text converters.
ColumnValues CompraItemValues(const nfe::TDetCollectionItem& item, int comCodigo) {
    const auto& prod = item.Prod;
    const auto& icms = item.Imposto.ICMS;
    const auto& pis = item.Imposto.PIS;
    const auto& cofins = item.Imposto.COFINS;
    return {
        {"COMCODIGO", Integer(comCodigo)},
        {"COIITEM", Integer(prod.nItem)},
        {"COICODBAR", Text(prod.cEAN)},
        {"COICODPRODUTO", Text(prod.cProd)},
        {"COIDESCRICAO", Text(prod.xProd)},
        {"COICFOP", Text(prod.CFOP)},
        {"COIUNIDADE", Text(prod.uTrib)},
        {"COIVALORUNIT", Real(prod.vUnCom)},
        {"COIQUANTIDADE", Money(prod.qCom)},
        {"COIDESCONTO", Money(prod.vDesc)},
        {"COITOTAL", Real(prod.qCom.ToDouble() * prod.vUnCom)},
        {"COIICMS_CSOSN", Text(nfe::CSOSNIcmsToStr(icms.CSOSN))},
        {"COIICMS_CST", Text(nfe::CSTICMSToStr(icms.CST))},
        // The rates, not the bases, go into the base columns.
        {"COIBASECALCULOICMS", Money(icms.pICMS)},
        {"COIVALORICMS", Money(icms.vICMS)},
        {"COIPIS_CST", Text(nfe::CSTPISToStr(pis.CST))},
        {"COIBASECALCULOPIS", Money(pis.pPIS)},
        {"COIVALORPIS", Money(pis.vPIS)},
        {"COICOFINS_CST", Text(nfe::CSTCOFINSToStr(cofins.CST))},
        {"COIBASECALCULOCOFINS", Money(cofins.pCOFINS)},
        {"COIVALORCOFINS", Money(cofins.vCOFINS)},
    };
}

// Instalment j becomes sequence j + 1 of count: for j = 1 of 3 instalments, NSEQ is 2, NPAR is 3
// and PARC is "2/3". PLCON dereferences account.key, so an account must be chosen; the import's
// guards refuse without one. CODFOR is the person's FORCODIGO written as text, and NOMFOR and
// TITUL both get the person's name.
ColumnValues ContasPValues(const nfe::TNFe& nfe, int j, const ImportAccount& account,
                           dataset::Query& pessoa) {
    const auto& instalment = nfe.Cobr.Dup.Items(j);
    const int count = nfe.Cobr.Dup.Count();
    const std::u16string name = Field(pessoa, "PESNOME");
    return {
        {"NUMD", DecimalText(nfe.Ide.nNF)},
        {"PRED", Moment(instalment.dVenc)},
        {"DEBIT", Money(instalment.vDup)},
        {"NSEQ", Integer(j + 1)},
        {"NPAR", Integer(count)},
        {"PARC", Text(rtl::IntToStr(j + 1) + u"/" + rtl::IntToStr(count))},
        {"PC", Text(u"0")},
        {"PLCONH", Text(u"NORMAL")},
        {"DTLAN", Moment(rtl::Now())},
        {"DATAD", Moment(nfe.Ide.dEmi)},
        {"PLCON", Text(*account.key)},
        {"HIST", Text(account.text)},
        {"CODFOR", DecimalText(pessoa.FieldByName("FORCODIGO").AsInteger())},
        {"NOMFOR", Text(name)},
        {"TITUL", Text(name)},
    };
}

// Copies the code and level at the temp query's cursor; the caller walks that query and calls this
// once per row.
ColumnValues PagarCentroCustoValues(int pagCodigo, dataset::Query& tempCentroCusto) {
    return {
        {"PAGCODIGO", Integer(pagCodigo)},
        {"CCUCODIGO", Integer(tempCentroCusto.FieldByName("CCUCODIGO").AsInteger())},
        {"CCUNIVEL", Integer(tempCentroCusto.FieldByName("CCUNIVEL").AsInteger())},
    };
}

// Loading generated NF-e files of 1, 50 and 990 items with LoadFromFile into the document
// model, against parsing the same files with pugixml and reading the same fields from its tree;
// and loading crafted files at two sizes each.
// The load also reports its peak memory (all that operator new holds at once during the load)
// as a multiple of the file size.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <new>
#include <pugixml.hpp>
#include <string>
#include <vector>

#include "FiscalNFe.h"
#include "HexReferences.h"
#include "rtl/Text.h"
#include "support/HexReferencesOneByOne.h"

// ---- Counting allocator: every operator new of the program goes through it.

namespace {

// Bytes the program holds through operator new at this moment: Alocar adds each request and
// Liberar subtracts the size stored in the block's header.
size_t gEmUso = 0;
// The largest value gEmUso has reached; a measurement sets it back to gEmUso first, so it then
// tracks the peak from that point on.
size_t gPico = 0;
// Header placed before each block to hold its requested size. It is the strictest fundamental
// alignment, so the pointer returned past it stays as aligned as malloc's own.
constexpr size_t Cabecalho = alignof(std::max_align_t);

// Gets n bytes plus the header from malloc and writes n into the header. It then raises the count
// and, if needed, the peak. A request of 32 bytes adds 32 to gEmUso, not 32 plus the header.
// Returns null when malloc fails.
[[gnu::noinline]] void* Alocar(size_t n) {
    auto* bloco = static_cast<char*>(std::malloc(n + Cabecalho));
    if (!bloco) return nullptr;
    *reinterpret_cast<size_t*>(bloco) = n;
    gEmUso += n;
    if (gEmUso > gPico) gPico = gEmUso;
    return bloco + Cabecalho;
}

// Steps back over the header to read the size recorded at allocation and to free the block malloc
// returned. Null is ignored, as the standard delete requires.
[[gnu::noinline]] void Liberar(void* p) noexcept {
    if (!p) return;
    char* bloco = static_cast<char*>(p) - Cabecalho;
    gEmUso -= *reinterpret_cast<size_t*>(bloco);
    std::free(bloco);
}

}  // namespace

// Every plain new goes through the counting allocator; a failed malloc becomes std::bad_alloc, as
// the standard operator new requires.
void* operator new(size_t n) {
    if (void* p = Alocar(n)) return p;
    throw std::bad_alloc();
}
void* operator new[](size_t n) {
    return operator new(n);
}
void operator delete(void* p) noexcept {
    Liberar(p);
}
void operator delete[](void* p) noexcept {
    Liberar(p);
}
// The sized forms ignore the size they are given: the header already holds it.
void operator delete(void* p, size_t) noexcept {
    Liberar(p);
}
void operator delete[](void* p, size_t) noexcept {
    Liberar(p);
}

namespace {

// ---- The generated files.

enum class Tipo { Texto, Numero, Inteiro, Data };

// One field of a generated group: its tag, the text written between the tags, and the kind that
// decides how the pugixml reader converts that text.
struct Campo {
    const char* tag;
    Tipo tipo;
    std::string valor;
};

using Grupo = std::vector<Campo>;
// One-letter names keep the group tables below to one field per entry.
constexpr Tipo T = Tipo::Texto, N = Tipo::Numero, I = Tipo::Inteiro, D = Tipo::Data;

// Each group table drives both sides: Escritor writes its fields in this order, and Ler reads the
// same tags with the same kinds from the pugixml tree.
const Grupo Ide = {{"cUF", I, "35"},
                   {"cNF", I, "10293847"},
                   {"natOp", T, "Venda de mercadoria adquirida"},
                   {"mod", I, "55"},
                   {"serie", I, "1"},
                   {"nNF", I, "20931"},
                   {"dhEmi", D, "2024-03-05T09:12:44-03:00"},
                   {"dhSaiEnt", D, "2024-03-05T09:12:44-03:00"},
                   {"tpNF", T, "1"},
                   {"idDest", T, "1"},
                   {"cMunFG", I, "3550308"},
                   {"tpImp", T, "1"},
                   {"tpEmis", T, "1"},
                   {"cDV", I, "4"},
                   {"tpAmb", T, "1"},
                   {"finNFe", T, "1"},
                   {"indFinal", T, "0"},
                   {"indPres", T, "9"},
                   {"procEmi", T, "0"},
                   {"verProc", T, "Emissor 5.2"}};

// Only the street and city vary. The reader calls it with empty texts because it needs just the
// tags and kinds.
Grupo Endereco(const char* lgr, const char* mun) {
    return {{"xLgr", T, lgr},         {"nro", T, "1500"},   {"xBairro", T, "Distrito Industrial"},
            {"cMun", I, "3550308"},   {"xMun", T, mun},     {"UF", T, "SP"},
            {"CEP", I, "04571000"},   {"cPais", I, "1058"}, {"xPais", T, "Brasil"},
            {"fone", T, "1140028922"}};
}

const Grupo Emit = {{"CNPJ", T, "12345678000195"},
                    {"xNome", T, "Distribuidora Paulista de Ferragens e Ferramentas Ltda"},
                    {"xFant", T, "Ferragens Paulista"}};
const Grupo EmitFim = {{"IE", T, "111222333444"}, {"CRT", T, "3"}};
const Grupo Dest = {{"CNPJ", T, "98765432000110"},
                    {"xNome", T, "Ardentia Indústria e Comércio de Máquinas S.A."}};
const Grupo DestFim = {
    {"indIEDest", T, "1"}, {"IE", T, "9012345678"}, {"email", T, "compras@ardentia.example"}};

// Values vary with n so items differ. For n = 41, qCom is "2.0000" (41 % 40 + 1) and vProd is
// "250.45" (2 * 125, then ".45"). The reader builds Prod(0) only for its tags.
Grupo Prod(int n) {
    const std::string s = std::to_string(n);
    return {{"cProd", T, "P-" + s},
            {"cEAN", T, "7891234" + std::to_string(100000 + n)},
            {"xProd", T, "Parafuso sextavado aço inoxidável M" + s + " – caixa com 100 unidades"},
            {"NCM", T, "73181500"},
            {"CEST", T, "0101200"},
            {"CFOP", T, "5102"},
            {"uCom", T, "CX"},
            {"qCom", N, std::to_string(n % 40 + 1) + ".0000"},
            {"vUnCom", N, "125.4500000000"},
            {"vProd", N, std::to_string((n % 40 + 1) * 125) + ".45"},
            {"cEANTrib", T, "7891234" + std::to_string(100000 + n)},
            {"uTrib", T, "CX"},
            {"qTrib", N, std::to_string(n % 40 + 1) + ".0000"},
            {"vUnTrib", N, "125.4500000000"},
            {"indTot", T, "1"},
            {"xPed", T, "PC-2024-0815"},
            {"nItemPed", T, s}};
}

const Grupo Icms00 = {{"orig", T, "0"},      {"CST", T, "00"},      {"modBC", T, "3"},
                      {"vBC", N, "1254.50"}, {"pICMS", N, "18.00"}, {"vICMS", N, "225.81"}};
const Grupo IpiTrib = {
    {"CST", T, "50"}, {"vBC", N, "1254.50"}, {"pIPI", N, "5.00"}, {"vIPI", N, "62.73"}};
const Grupo PisAliq = {
    {"CST", T, "01"}, {"vBC", N, "1254.50"}, {"pPIS", N, "1.65"}, {"vPIS", N, "20.70"}};
const Grupo CofinsAliq = {
    {"CST", T, "01"}, {"vBC", N, "1254.50"}, {"pCOFINS", N, "7.60"}, {"vCOFINS", N, "95.34"}};
const Grupo IcmsTot = {
    {"vBC", N, "1241955.00"},   {"vICMS", N, "223551.90"},  {"vICMSDeson", N, "0.00"},
    {"vFCP", N, "0.00"},        {"vBCST", N, "0.00"},       {"vST", N, "0.00"},
    {"vProd", N, "1241955.00"}, {"vFrete", N, "0.00"},      {"vSeg", N, "0.00"},
    {"vDesc", N, "0.00"},       {"vII", N, "0.00"},         {"vIPI", N, "62097.75"},
    {"vPIS", N, "20492.26"},    {"vCOFINS", N, "94388.58"}, {"vOutro", N, "0.00"},
    {"vNF", N, "1304052.75"}};
const Grupo Transporta = {{"CNPJ", T, "11222333000181"}, {"xNome", T, "Transportes Rápidos Ltda"},
                          {"IE", T, "123456789012"},     {"xEnder", T, "Rodovia Anhanguera km 20"},
                          {"xMun", T, "São Paulo"},      {"UF", T, "SP"}};
const Grupo Vol = {{"qVol", I, "12"},
                   {"esp", T, "CAIXA"},
                   {"marca", T, "FP"},
                   {"pesoL", N, "480.000"},
                   {"pesoB", N, "512.500"}};
const Grupo Fat = {{"nFat", T, "20931"},
                   {"vOrig", N, "1304052.75"},
                   {"vDesc", N, "0.00"},
                   {"vLiq", N, "1304052.75"}};
// For the three duplicates written, n = 1 to 3 gives nDup "001" to "003" and dVenc 2024-04-05 to
// 2024-06-05.
Grupo Dup(int n) {
    return {{"nDup", T, "00" + std::to_string(n)},
            {"dVenc", D, "2024-0" + std::to_string(3 + n) + "-05"},
            {"vDup", N, "434684.25"}};
}
const Grupo DetPag = {{"indPag", T, "1"}, {"tPag", T, "15"}, {"vPag", N, "1304052.75"}};
const Grupo InfAdic = {
    {"infCpl", T, "Pedido de compra PC-2024-0815. Entrega no depósito central."}};
const Grupo InfProt = {{"tpAmb", T, "1"},
                       {"verAplic", T, "SP_NFE_PL009_V4"},
                       {"chNFe", T, "35240312345678000195550010000209311102938474"},
                       {"dhRecbto", D, "2024-03-05T09:13:02-03:00"},
                       {"nProt", T, "135240000123456"},
                       {"digVal", T, "q1w2e3r4t5y6u7i8o9p0asdfghj="},
                       {"cStat", I, "100"},
                       {"xMotivo", T, "Autorizado o uso da NF-e"}};

// Builds the file as text, one element per line. Abre and Fecha must be called in matching pairs
// at the same level, because nothing checks the nesting.
class Escritor {
  public:
    void Abre(const std::string& tag, int nivel) { Linha(nivel, "<" + tag + ">"); }
    void Fecha(const std::string& tag, int nivel) { Linha(nivel, "</" + tag + ">"); }
    void Campos(const Grupo& grupo, int nivel) {
        for (const Campo& c : grupo)
            Linha(nivel, std::string("<") + c.tag + ">" + c.valor + "</" + c.tag + ">");
    }
    void GrupoInteiro(const std::string& tag, const Grupo& grupo, int nivel) {
        Abre(tag, nivel);
        Campos(grupo, nivel + 1);
        Fecha(tag, nivel);
    }
    // Indents two spaces per level and ends every line with '\n'. At level 3 the line starts after
    // six spaces.
    void Linha(int nivel, const std::string& texto) {
        texto_.append(2 * nivel, ' ');
        texto_ += texto;
        texto_ += '\n';
    }
    // Returned by reference so GerarNFe can start the text with the XML declaration and move the
    // finished text out without a copy.
    std::string& Texto() { return texto_; }

  private:
    std::string texto_;
};

// Writes the processed document: nfeProc holds NFe, which holds infNFe, the signature and then
// protNFe. All groups are fixed except the det items, of which there are n, and the three
// duplicates.
std::string GerarNFe(int itens) {
    Escritor e;
    e.Texto() = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
    e.Linha(0, "<nfeProc xmlns=\"http://www.portalfiscal.inf.br/nfe\" versao=\"4.00\">");
    e.Linha(1, "<NFe xmlns=\"http://www.portalfiscal.inf.br/nfe\">");
    e.Linha(2, "<infNFe versao=\"4.00\" Id=\"NFe35240312345678000195550010000209311102938474\">");
    e.GrupoInteiro("ide", Ide, 3);
    e.Abre("emit", 3);
    e.Campos(Emit, 4);
    e.GrupoInteiro("enderEmit", Endereco("Rua Vergueiro", "São Paulo"), 4);
    e.Campos(EmitFim, 4);
    e.Fecha("emit", 3);
    e.Abre("dest", 3);
    e.Campos(Dest, 4);
    e.GrupoInteiro("enderDest", Endereco("Avenida dos Estados", "Santo André"), 4);
    e.Campos(DestFim, 4);
    e.Fecha("dest", 3);
    // Each item repeats the same tax groups, so the file grows linearly with the item count.
    for (int n = 1; n <= itens; ++n) {
        e.Linha(3, "<det nItem=\"" + std::to_string(n) + "\">");
        e.GrupoInteiro("prod", Prod(n), 4);
        e.Abre("imposto", 4);
        e.Linha(5, "<vTotTrib>312.45</vTotTrib>");
        e.Abre("ICMS", 5);
        e.GrupoInteiro("ICMS00", Icms00, 6);
        e.Fecha("ICMS", 5);
        e.Abre("IPI", 5);
        e.Linha(6, "<cEnq>999</cEnq>");
        e.GrupoInteiro("IPITrib", IpiTrib, 6);
        e.Fecha("IPI", 5);
        e.Abre("PIS", 5);
        e.GrupoInteiro("PISAliq", PisAliq, 6);
        e.Fecha("PIS", 5);
        e.Abre("COFINS", 5);
        e.GrupoInteiro("COFINSAliq", CofinsAliq, 6);
        e.Fecha("COFINS", 5);
        e.Fecha("imposto", 4);
        e.Fecha("det", 3);
    }
    e.Abre("total", 3);
    e.GrupoInteiro("ICMSTot", IcmsTot, 4);
    e.Fecha("total", 3);
    e.Abre("transp", 3);
    e.Linha(4, "<modFrete>0</modFrete>");
    e.GrupoInteiro("transporta", Transporta, 4);
    e.GrupoInteiro("vol", Vol, 4);
    e.Fecha("transp", 3);
    e.Abre("cobr", 3);
    e.GrupoInteiro("fat", Fat, 4);
    for (int n = 1; n <= 3; ++n) e.GrupoInteiro("dup", Dup(n), 4);
    e.Fecha("cobr", 3);
    e.Abre("pag", 3);
    e.GrupoInteiro("detPag", DetPag, 4);
    e.Fecha("pag", 3);
    e.GrupoInteiro("infAdic", InfAdic, 3);
    e.Fecha("infNFe", 2);
    // The signature block has fixed runs of 344 and 2400 characters in its value and certificate,
    // so every file carries the same fixed block whatever its item count.
    e.Linha(2,
            "<Signature xmlns=\"http://www.w3.org/2000/09/xmldsig#\"><SignedInfo><Reference "
            "URI=\"#NFe35240312345678000195550010000209311102938474\"><DigestValue>"
            "q1w2e3r4t5y6u7i8o9p0asdfghj=</DigestValue></Reference></SignedInfo>"
            "<SignatureValue>" +
                std::string(344, 'S') +
                "</SignatureValue><KeyInfo>"
                "<X509Data><X509Certificate>" +
                std::string(2400, 'C') + "</X509Certificate></X509Data></KeyInfo></Signature>");
    e.Fecha("NFe", 1);
    e.Linha(1, "<protNFe versao=\"4.00\">");
    e.GrupoInteiro("infProt", InfProt, 2);
    e.Fecha("protNFe", 1);
    e.Fecha("nfeProc", 0);
    return std::move(e.Texto());
}

// The file of n items, written once per run.
const std::string& Arquivo(int itens) {
    // One path per item count, so each file is generated and written at most once per run.
    // std::map nodes do not move, so the returned reference stays valid as more sizes are added.
    static std::map<int, std::string> arquivos;
    // try_emplace puts an empty path in on the first request; novo tells that the file still has
    // to be written.
    auto [it, novo] = arquivos.try_emplace(itens);
    if (novo) {
        it->second = (std::filesystem::temp_directory_path() /
                      ("nfe_load_bench_" + std::to_string(itens) + ".xml"))
                         .string();
        // The temporary stream is flushed and closed at the end of this statement, so the file is
        // complete before any load reads it.
        std::ofstream(it->second, std::ios::binary) << GerarNFe(itens);
    }
    return it->second;
}

// ---- Crafted files that once froze the load: their cost must grow with their size, not its
// square.

enum class Forjado {
    // An unclosed detPag, closed only by a garbled "</detPag:" after a long field: each
    // occurrence skips eight characters, so the group is found again for every eight characters
    // of the text before it (items as long as the field).
    PagamentoSemFim,
    // The field of the other shapes holds hexadecimal references.
    // "&#x26;" followed by "#x26;" again and again: each replacement forms the next reference.
    ReferenciaRefeita,
    // As many distinct hexadecimal references.
    ReferenciasDistintas,
    // The list of distinct references written twice, and written five times (a fifth as many).
    ReferenciasDuasVezes,
    ReferenciasCincoVezes,
    // "&#xN&#x41;" and "&#x000N&#x3B;", N counting up in hexadecimal: every reference ends with
    // the same "&#x41;" or "&#x3B;" (the second's replacement holds a ";").
    ReferenciasDeFimComum,
    ReferenciasDePontoEVirgula,
    // Each reference runs on over twenty words to its ";".
    ReferenciasLongas,
};

// Replaces only the first occurrence of de. The text is taken by value and returned changed.
std::string Substituido(std::string texto, const std::string& de, const std::string& para) {
    return texto.replace(texto.find(de), de.size(), para);
}

// Upper-case hexadecimal, zero-padded to at least digitos digits: n = 10 with 4 digits gives
// "000A", and n = 255 with 1 digit gives "FF".
std::string Hexadecimal(int n, int digitos) {
    char texto[16];
    std::snprintf(texto, sizeof texto, "%0*X", digitos, n);
    return texto;
}

// The text of the field of a shape with hexadecimal references.
std::string CampoForjado(Forjado forma, int tamanho) {
    // escrever builds a list of tamanho / vezes four-digit references and appends it vezes times.
    // For tamanho 5000 and vezes 5 that is 1000 distinct references written five times, 5000 in
    // all.
    std::string campo, lista;
    const auto escrever = [&](int vezes) {
        for (int i = 0; i < tamanho / vezes; ++i)
            lista += "&#x" + Hexadecimal((i * 7919) & 0xFFFF, 4) + ";";
        for (int i = 0; i < vezes; ++i) campo += lista;
    };
    switch (forma) {
        // This shape alters the payment group instead of a field, so its field text stays empty.
        case Forjado::PagamentoSemFim:
            break;
        case Forjado::ReferenciaRefeita:
            // The field is 6 + 5 * tamanho characters long: 165,006 for the smaller size of
            // 33,000.
            campo = "&#x26;";
            for (int i = 0; i < tamanho; ++i) campo += "#x26;";
            break;
        case Forjado::ReferenciasDistintas:
            escrever(1);
            break;
        case Forjado::ReferenciasDuasVezes:
            escrever(2);
            break;
        case Forjado::ReferenciasCincoVezes:
            escrever(5);
            break;
        case Forjado::ReferenciasDeFimComum:
            // The digit count grows with i: one digit up to 15, two up to 255, and so on.
            for (int i = 0; i < tamanho; ++i) campo += "&#x" + Hexadecimal(i, 1) + "&#x41;";
            break;
        case Forjado::ReferenciasDePontoEVirgula:
            for (int i = 0; i < tamanho; ++i) campo += "&#x" + Hexadecimal(i, 4) + "&#x3B;";
            break;
        case Forjado::ReferenciasLongas:
            // Each reference is 128 characters (3 + 4 + 20 * 6 + 1), so 1000 references make a
            // field of 128,000.
            for (int i = 0; i < tamanho; ++i) {
                campo += "&#x" + Hexadecimal(i, 4);
                for (int palavra = 0; palavra < 20; ++palavra) campo += " texto";
                campo += ";";
            }
            break;
    }
    return campo;
}

std::string GerarForjado(Forjado forma, int tamanho) {
    // The unclosed payment is put in a document of tamanho items, so the text before it grows with
    // the size argument.
    if (forma == Forjado::PagamentoSemFim) {
        std::string nfe = GerarNFe(tamanho);
        std::string longo;
        while (longo.size() < nfe.size()) longo += "Forma de pagamento &amp; outra ";
        // The cut runs from "<pag>" up to but not including "</pag>", so the original "</pag>"
        // stays after the replacement and the detPag inside it is left open.
        const std::string pag =
            nfe.substr(nfe.find("<pag>"), nfe.find("</pag>") - nfe.find("<pag>"));
        return Substituido(nfe, pag,
                           "<pag><detPag><indPag>1</indPag><tPag>" + longo +
                               "</tPag><vPag>10.00</vPag></detPag:x>");
    }
    // The other shapes put their field in place of the infCpl text of a one-item document, so the
    // field takes up nearly all of the file.
    return Substituido(GerarNFe(1), InfAdic[0].valor, CampoForjado(forma, tamanho));
}

const std::string& ArquivoForjado(Forjado forma, int tamanho) {
    // The same cache as Arquivo, keyed by shape and size. The file name carries the shape's enum
    // value and the size.
    static std::map<std::pair<Forjado, int>, std::string> arquivos;
    auto [it, novo] = arquivos.try_emplace({forma, tamanho});
    if (novo) {
        it->second = (std::filesystem::temp_directory_path() /
                      ("nfe_load_bench_forjado_" + std::to_string(static_cast<int>(forma)) + "_" +
                       std::to_string(tamanho) + ".xml"))
                         .string();
        std::ofstream(it->second, std::ios::binary) << GerarForjado(forma, tamanho);
    }
    return it->second;
}

// ---- pugixml: the same fields, read from its tree into values of the model's kinds.

struct Valores {
    // Values are appended in reading order, text fields as UTF-16 and every other kind as a
    // double, much as the model's conversions would produce.
    std::vector<std::u16string> textos;
    std::vector<double> numeros;
};

// Folds a timestamp into one double, with years counted as 372 days and months as 31.
// "2024-03-05T09:12:44" gives 752928 + 93 + 5 + 33164 / 86400, about 753026.384. Parsing stops
// after the seconds, and parts it cannot read stay 0.
double DataHora(const char* s) {
    int a = 0, m = 0, d = 0, h = 0, mi = 0, se = 0;
    std::sscanf(s, "%d-%d-%dT%d:%d:%d", &a, &m, &d, &h, &mi, &se);
    return a * 372.0 + m * 31 + d + (h * 3600 + mi * 60 + se) / 86400.0;
}

void Ler(const pugi::xml_node& no, const Grupo& grupo, Valores& v) {
    for (const Campo& c : grupo) {
        // pugixml gives an empty string for a missing child or text, so a missing field reads as
        // an empty text or as 0.
        const char* texto = no.child(c.tag).child_value();
        switch (c.tipo) {
            case Tipo::Texto:
                v.textos.push_back(rtl::Utf8ToUtf16(texto));
                break;
            case Tipo::Numero:
                v.numeros.push_back(std::strtod(texto, nullptr));
                break;
            case Tipo::Inteiro:
                // Integers are kept with the numbers as doubles; strtol reads "04571000" as
                // 4571000.
                v.numeros.push_back(std::strtol(texto, nullptr, 10));
                break;
            case Tipo::Data:
                v.numeros.push_back(DataHora(texto));
                break;
        }
    }
}

// The document's own values, then one Valores per det, in document order.
struct ModeloPugi {
    Valores documento;
    std::vector<Valores> itens;
};

void LerComPugixml(const std::string& caminho, ModeloPugi& modelo) {
    pugi::xml_document xml;
    // A file that fails to parse ends the run, so no time is reported for a load that did not
    // happen.
    if (!xml.load_file(caminho.c_str())) std::abort();
    const pugi::xml_node nfe = xml.child("nfeProc").child("NFe");
    const pugi::xml_node inf = nfe.child("infNFe");
    Valores& doc = modelo.documento;
    doc.textos.push_back(rtl::Utf8ToUtf16(inf.attribute("Id").value()));
    doc.numeros.push_back(inf.attribute("versao").as_double());
    Ler(inf.child("ide"), Ide, doc);
    const pugi::xml_node emit = inf.child("emit");
    Ler(emit, Emit, doc);
    Ler(emit.child("enderEmit"), Endereco("", ""), doc);
    Ler(emit, EmitFim, doc);
    const pugi::xml_node dest = inf.child("dest");
    Ler(dest, Dest, doc);
    Ler(dest.child("enderDest"), Endereco("", ""), doc);
    Ler(dest, DestFim, doc);
    // Built once, outside the item loop, for its tags only; the value texts are never read.
    const Grupo prod = Prod(0);
    for (pugi::xml_node det : inf.children("det")) {
        Valores& item = modelo.itens.emplace_back();
        item.numeros.push_back(det.attribute("nItem").as_int());
        Ler(det.child("prod"), prod, item);
        const pugi::xml_node imposto = det.child("imposto");
        item.numeros.push_back(std::strtod(imposto.child_value("vTotTrib"), nullptr));
        Ler(imposto.child("ICMS").child("ICMS00"), Icms00, item);
        item.textos.push_back(rtl::Utf8ToUtf16(imposto.child("IPI").child_value("cEnq")));
        Ler(imposto.child("IPI").child("IPITrib"), IpiTrib, item);
        Ler(imposto.child("PIS").child("PISAliq"), PisAliq, item);
        Ler(imposto.child("COFINS").child("COFINSAliq"), CofinsAliq, item);
    }
    Ler(inf.child("total").child("ICMSTot"), IcmsTot, doc);
    const pugi::xml_node transp = inf.child("transp");
    doc.textos.push_back(rtl::Utf8ToUtf16(transp.child_value("modFrete")));
    Ler(transp.child("transporta"), Transporta, doc);
    Ler(transp.child("vol"), Vol, doc);
    Ler(inf.child("cobr").child("fat"), Fat, doc);
    // Dup(1) supplies only the tags and kinds shared by every duplicate.
    for (pugi::xml_node dup : inf.child("cobr").children("dup")) Ler(dup, Dup(1), doc);
    Ler(inf.child("pag").child("detPag"), DetPag, doc);
    Ler(inf.child("infAdic"), InfAdic, doc);
    const pugi::xml_node sig = nfe.child("Signature");
    doc.textos.push_back(
        rtl::Utf8ToUtf16(sig.child("SignedInfo").child("Reference").attribute("URI").value()));
    doc.textos.push_back(
        rtl::Utf8ToUtf16(sig.child("SignedInfo").child("Reference").child_value("DigestValue")));
    doc.textos.push_back(rtl::Utf8ToUtf16(sig.child_value("SignatureValue")));
    doc.textos.push_back(
        rtl::Utf8ToUtf16(sig.child("KeyInfo").child("X509Data").child_value("X509Certificate")));
    Ler(xml.child("nfeProc").child("protNFe").child("infProt"), InfProt, doc);
}

// Wrapper with the signature pugixml's allocation hook takes, so the tree's allocations enter the
// same counters as operator new.
void* PugiAlocar(size_t n) {
    return Alocar(n);
}

size_t Tamanho(const std::string& caminho) {
    return std::filesystem::file_size(caminho);
}

// Times LoadFromFile over the generated file of range(0) items. Each iteration builds a new
// component, so the time includes tearing it down.
void Carregar(benchmark::State& state) {
    const std::string& caminho = Arquivo(static_cast<int>(state.range(0)));
    const std::u16string caminho16 = rtl::Utf8ToUtf16(caminho);
    for (auto _ : state) {
        nfe::TFiscalNFe componente;
        componente.NotasFiscais().LoadFromFile(caminho16);
        benchmark::DoNotOptimize(componente.NotasFiscais().Items(0).NFe().Det.Count());
    }
    // One more load for the memory it holds at its peak, over what was held before.
    const size_t antes = gEmUso;
    // Sets the peak back to current use, so gPico - antes is the most held at once during the
    // single load below. For a 1 MB file, a peak of 5 MB reports peak_x_file 5.
    gPico = gEmUso;
    {
        nfe::TFiscalNFe componente;
        componente.NotasFiscais().LoadFromFile(caminho16);
        // Checks that every item was read, so the time measured above is that of a complete load.
        if (componente.NotasFiscais().Items(0).NFe().Det.Count() != state.range(0)) std::abort();
    }
    const double tamanho = static_cast<double>(Tamanho(caminho));
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * tamanho));
    state.counters["file_KB"] = tamanho / 1024;
    state.counters["peak_KB"] = static_cast<double>(gPico - antes) / 1024;
    state.counters["peak_x_file"] = static_cast<double>(gPico - antes) / tamanho;
}

// Reports the payment count of the last load beside the time, showing what the crafted payment
// group produced.
void CarregarForjado(benchmark::State& state, Forjado forma) {
    const std::string& caminho = ArquivoForjado(forma, static_cast<int>(state.range(0)));
    const std::u16string caminho16 = rtl::Utf8ToUtf16(caminho);
    int pagamentos = 0;
    for (auto _ : state) {
        nfe::TFiscalNFe componente;
        componente.NotasFiscais().LoadFromFile(caminho16);
        pagamentos = componente.NotasFiscais().Items(0).NFe().pag.Count();
        benchmark::DoNotOptimize(pagamentos);
    }
    const double tamanho = static_cast<double>(Tamanho(caminho));
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * tamanho));
    state.counters["file_KB"] = tamanho / 1024;
    state.counters["payments"] = pagamentos;
}

// The field of a shape alone: the decoder, and the plain passes it stands for.
void DecodificarCampo(benchmark::State& state, Forjado forma, bool passosSimples) {
    // The field of the shape at range(0), converted to UTF-16 once, outside the timing.
    const std::u16string campo =
        rtl::Utf8ToUtf16(CampoForjado(forma, static_cast<int>(state.range(0))));
    for (auto _ : state) {
        // A fresh copy on each iteration, so every decode starts from the same text.
        std::u16string texto = campo;
        if (passosSimples)
            texto = HexReferencesOneByOne(std::move(texto));
        else
            nfe::DecodeHexReferences(texto);
        benchmark::DoNotOptimize(texto.data());
    }
    // Counts UTF-16 code units, not bytes, divided by 1024.
    state.counters["field_KB"] = static_cast<double>(campo.size()) / 1024;
}

void Pugixml(benchmark::State& state) {
    const std::string& caminho = Arquivo(static_cast<int>(state.range(0)));
    // Set before each run and left in place, so every later pugixml allocation is counted as well;
    // pugixml frees through Liberar, which reads the header Alocar wrote.
    pugi::set_memory_management_functions(PugiAlocar, Liberar);
    for (auto _ : state) {
        ModeloPugi modelo;
        LerComPugixml(caminho, modelo);
        benchmark::DoNotOptimize(modelo.itens.size());
    }
    const size_t antes = gEmUso;
    gPico = gEmUso;
    {
        ModeloPugi modelo;
        LerComPugixml(caminho, modelo);
        if (static_cast<int64_t>(modelo.itens.size()) != state.range(0)) std::abort();
    }
    const double tamanho = static_cast<double>(Tamanho(caminho));
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * tamanho));
    state.counters["file_KB"] = tamanho / 1024;
    state.counters["peak_KB"] = static_cast<double>(gPico - antes) / 1024;
    state.counters["peak_x_file"] = static_cast<double>(gPico - antes) / tamanho;
}

}  // namespace

// Sizes of 1, 50 and 990 items, the same as the pugixml run below, so their counters can be
// compared side by side.
BENCHMARK(Carregar)->Name("LoadFromFile")->Arg(1)->Arg(50)->Arg(990)->Unit(benchmark::kMillisecond);
// 25 and 100 items: four times the size, to be compared with the growth in time.
BENCHMARK_CAPTURE(CarregarForjado, unclosed_detPag, Forjado::PagamentoSemFim)
    ->Arg(25)
    ->Arg(100)
    ->Unit(benchmark::kMillisecond);
// Each shape of references at two sizes, four times apart: the whole file loaded, and its field
// decoded and passed through the plain passes.
#define FORJADO_HEXADECIMAL(nome, forma, menor)                           \
    BENCHMARK_CAPTURE(CarregarForjado, nome, forma)                       \
        ->Arg(menor)                                                      \
        ->Arg(4 * (menor))                                                \
        ->Unit(benchmark::kMillisecond);                                  \
    BENCHMARK_CAPTURE(DecodificarCampo, nome##_decoder, forma, false)     \
        ->Arg(menor)                                                      \
        ->Arg(4 * (menor))                                                \
        ->Unit(benchmark::kMillisecond);                                  \
    BENCHMARK_CAPTURE(DecodificarCampo, nome##_plain_passes, forma, true) \
        ->Arg(menor)                                                      \
        ->Arg(4 * (menor))                                                \
        ->Unit(benchmark::kMillisecond)

// The sizes are chosen per shape; the larger run is four times each, for example 33,000 and
// 132,000 repetitions.
FORJADO_HEXADECIMAL(reference_formed_again, Forjado::ReferenciaRefeita, 33000);
FORJADO_HEXADECIMAL(distinct_references, Forjado::ReferenciasDistintas, 8000);
FORJADO_HEXADECIMAL(references_written_twice, Forjado::ReferenciasDuasVezes, 5000);
FORJADO_HEXADECIMAL(references_written_five_times, Forjado::ReferenciasCincoVezes, 5000);
FORJADO_HEXADECIMAL(references_of_one_ending, Forjado::ReferenciasDeFimComum, 5000);
FORJADO_HEXADECIMAL(references_ending_in_semicolon, Forjado::ReferenciasDePontoEVirgula, 5000);
// Smaller counts here, because each of these references is 128 characters long.
FORJADO_HEXADECIMAL(references_running_far, Forjado::ReferenciasLongas, 1000);
// The same three files as LoadFromFile, read into ModeloPugi.
BENCHMARK(Pugixml)->Name("pugixml")->Arg(1)->Arg(50)->Arg(990)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();

// The loading road's whole-text forms made straight from the bytes, against the plain road:
// widening the bytes and running the text routines over the widened text.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "FiscalNFeNotaFiscal.h"
#include "FiscalNFeTextoDaCarga.h"
#include "TextEncoding.h"
#include "rtl/Text.h"

using namespace nfe;

namespace {

// Binary mode passes every byte, CR and bytes above 127 included, to the tests unchanged.
std::string Bytes(const std::filesystem::path& arquivo) {
    std::ifstream in(arquivo, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Declarations (or none) times bodies, the fixture files and the fuzzer's inputs.
std::vector<std::string> Entradas() {
    // Declarations come bare, single-quoted, unterminated, after another processing instruction or
    // a comment, or wrapped in stray bytes, so the byte-level checks meet the shapes the widened
    // routines handle.
    const std::vector<std::string> declaracoes = {
        "",
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>",
        "<?xml version='1.0' encoding='utf-8'?>\r\n",
        "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>",
        "<?xml-stylesheet href=\"a.xsl\"?><?xml version=\"1.0\" encoding=\"UTF-8\"?>",
        "\n\n<!-- encoding utf-8 -->",
        "<?xml encoding=\"UTF-8\"",  // no "?>"
        "\xC3<?xml version=\"1.0\" encoding=\"UTF-8\"?>\xA7",
    };
    // Bodies mix entity references, high bytes in several arrangements, differently cased root
    // tags, and stray "?>" and "<?" markers.
    const std::vector<std::string> corpos = {
        "",
        "<NFe><xNome>Ind\xC3\xBAstria &amp; Cal\xC3\xA7"
        "ados</xNome></NFe>",
        "<NFe><xNome>Ind\xFAstria &lt;A\xE7\xE3o&gt; \x80\x81\x9F</xNome></NFe>",
        "<nfeProc><NFe>a</NFe></nfeProc>\n<NFE>b</NFE><nfe>c</nfe>\r\n<procNFe>\xF0\x9F\x98\x80"
        "</procNFe>",
        "\xC3\x41\xE2\x82\xED\xA0\x80\xF4\x90\x80\x80\xC0\xAF<a>\xC3",
        "x?>y<?z<?w?>\xE9?>",
    };
    // Every declaration joined with every body: 8 × 6 = 48 inputs before the extra ones below.
    std::vector<std::string> entradas;
    for (const auto& d : declaracoes)
        for (const auto& c : corpos) entradas.push_back(d + c);
    std::string todos;
    // Each of the 256 byte values once, in order; used bare and after a UTF-8 declaration.
    for (int b = 0; b < 256; ++b) todos += static_cast<char>(b);
    entradas.push_back(todos);
    entradas.push_back("<?xml version=\"1.0\" encoding=\"UTF-8\"?>" + todos);
    // Long runs of bytes that each become three characters of UTF-8, or one "?".
    entradas.push_back("<a>" + std::string(5000, '\x80') + "</a>");
    entradas.push_back("<a>" + std::string(5000, '\xE2') + "</a>");
    // Reads both the fixture folder and its fuzz-regressions subfolder, taking only regular files.
    const std::filesystem::path fixtures(ARDENTIA_FIXTURES);
    for (const auto& pasta : {fixtures, fixtures / "fuzz-regressions"})
        for (const auto& arquivo : std::filesystem::directory_iterator(pasta))
            if (arquivo.is_regular_file()) entradas.push_back(Bytes(arquivo.path()));
    return entradas;
}

// For each input, the routines working on the bytes must agree with the plain routines run on
// rtl::AnsiToUtf16 of the same bytes.
TEST(TextoDaCargaTest, FormsFromTheBytesEqualThoseOfTheWidenedText) {
    for (const std::string& bytes : Entradas()) {
        // Shows the first 80 bytes so a failure names its input.
        SCOPED_TRACE(bytes.substr(0, 80));
        const std::u16string largo = rtl::AnsiToUtf16(bytes);
        // The document's bytes stand for its widened text on the way to the reader.
        EXPECT_EQ(rtl::Utf16ToAnsi(largo), bytes);
        // A declaration counts as present exactly when ObtemDeclaracaoXML finds a non-empty one in
        // the widened text.
        EXPECT_EQ(BytesTemDeclaracao(bytes), !ObtemDeclaracaoXML(largo).empty());
        EXPECT_EQ(BytesDeclaramUTF8(bytes), XmlEhUTF8(largo));
        EXPECT_EQ(XMLOriginalDosBytes(bytes), ConverteXMLtoUTF8(largo));
        // The byte route takes the insert flag directly, while the plain route inserts the UTF-8
        // declaration into the widened text before converting; both results are compared as
        // narrowed text.
        for (const bool inserir : {false, true}) {
            const std::u16string texto =
                inserir ? InserirDeclaracaoXMLSeNecessario(largo, CUTF8DeclaracaoXML) : largo;
            EXPECT_EQ(TextoNativoDosBytes(bytes, inserir),
                      rtl::Utf16ToAnsi(ConverteXMLtoNativeString(texto)))
                << "inserir " << inserir;
        }
    }
}

// RemoverTodas edits in place and must match FastStringReplace with an empty replacement,
// including an empty text, a pattern overlapping itself as in "aaa", an empty pattern, and a text
// equal to the pattern.
TEST(TextoDaCargaTest, RemovingEveryMatchEqualsTheReplaceRoutine) {
    const std::u16string ns = u" xmlns=\"http://www.portalfiscal.inf.br/nfe\"";
    const std::vector<std::pair<std::u16string, std::u16string>> casos = {
        {u"", u"aa"},
        {u"aaaa", u"aa"},
        {u"aaa", u"aa"},
        {u"xaax", u""},
        {u"sem nada", u"aa"},
        {u"<NFe" + ns + u"><a" + ns + ns + u">x</a></NFe" + ns + u">", ns},
        {ns, ns},
        {u"\u00E7" + ns + u"\u00E7", ns},
    };
    for (const auto& [texto, padrao] : casos) {
        std::u16string removido = texto;
        RemoverTodas(removido, padrao);
        EXPECT_EQ(removido, FastStringReplace(texto, padrao, u"", rfReplaceAll))
            << rtl::Utf16ToUtf8(texto);
    }
}

// A document read from its bytes reads as it does from its widened text: the same stored
// texts, the same fields, or the same error.
TEST(TextoDaCargaTest, DocumentReadFromItsBytesEqualsTheWidenedRead) {
    // Runs one read and turns any std::exception into its message, an empty string meaning
    // success, so the two roads are compared by error text.
    const auto ler = [](NotaFiscal& nota, auto&& leitura) -> std::string {
        try {
            leitura(nota);
            return "";
        } catch (const std::exception& e) {
            return e.what();
        }
    };
    for (const std::string& bytes : Entradas()) {
        SCOPED_TRACE(bytes.substr(0, 80));
        // Two separate notes, so nothing from one read can reach the other.
        NotaFiscal largo, dosBytes;
        const std::string erro =
            ler(largo, [&](NotaFiscal& n) { n.LerXML(rtl::AnsiToUtf16(bytes)); });
        EXPECT_EQ(ler(dosBytes, [&](NotaFiscal& n) { n.LerXMLDosBytes(bytes); }), erro);
        // Even after an error, stored texts and listed fields must match, so a partial read leaves
        // both notes alike.
        EXPECT_EQ(dosBytes.XMLOriginal(), largo.XMLOriginal());
        EXPECT_EQ(dosBytes.XMLAssinado(), largo.XMLAssinado());
        const TNFe &a = largo.NFe(), &b = dosBytes.NFe();
        EXPECT_EQ(b.infNFe.ID, a.infNFe.ID);
        EXPECT_EQ(b.Emit.xNome, a.Emit.xNome);
        EXPECT_EQ(b.Dest.xNome, a.Dest.xNome);
        EXPECT_EQ(b.InfAdic.infCpl, a.InfAdic.infCpl);
        // ASSERT ends the test when the item counts differ, so the loop below never indexes past
        // b's items.
        ASSERT_EQ(b.Det.Count(), a.Det.Count());
        for (int i = 0; i < a.Det.Count(); ++i)
            EXPECT_EQ(b.Det.Items(i).Prod.xProd, a.Det.Items(i).Prod.xProd);
    }
}

}  // namespace

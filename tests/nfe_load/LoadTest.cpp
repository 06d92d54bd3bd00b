// Loading NF-e files, streams and texts into the component's document collection.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "FiscalNFe.h"
#include "rtl/Exceptions.h"
#include "rtl/Text.h"
#include "support/HexReferencesOneByOne.h"

using namespace nfe;

namespace {

const std::u16string Declaracao = u"<?xml version=\"1.0\" encoding=\"UTF-8\"?>";
const std::u16string Emitente = u"Indústria de Calçados Ação Ltda";
const std::u16string Produto = u"Sandália couro açaí nº 38";
const std::u16string Chave = u"41230698765432000110550010000004561000004567";

std::u16string Caminho(const std::string& fixture) {
    return rtl::Utf8ToUtf16(std::string(ARDENTIA_FIXTURES) + "/" + fixture);
}

std::string Bytes(const std::string& fixture) {
    std::ifstream in(std::string(ARDENTIA_FIXTURES) + "/" + fixture, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

bool EndsWith(const std::u16string& texto, std::u16string_view fim) {
    return texto.size() >= fim.size() &&
           texto.compare(texto.size() - fim.size(), fim.size(), fim) == 0;
}

// A file of the test's own, removed afterwards.
class ArquivoTemporario {
  public:
    explicit ArquivoTemporario(const std::string& bytes)
        : caminho_(std::filesystem::temp_directory_path() /
                   ("nfe_load_" +
                    std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "_" +
                    ::testing::UnitTest::GetInstance()->current_test_info()->name() + ".xml")) {
        std::ofstream(caminho_, std::ios::binary) << bytes;
    }
    ~ArquivoTemporario() { std::filesystem::remove(caminho_); }
    std::u16string Caminho() const { return rtl::Utf8ToUtf16(caminho_.string()); }

  private:
    std::filesystem::path caminho_;
};

class LoadTest : public ::testing::Test {
  protected:
    TFiscalNFe componente;
    TNotasFiscais& notas = componente.NotasFiscais();
};

TEST_F(LoadTest, SignedUtf8ProcGivesOneNamedDocumentWithItsCharacters) {
    const std::u16string caminho = Caminho("load-proc-utf8.xml");
    ASSERT_TRUE(notas.LoadFromFile(caminho));
    ASSERT_EQ(notas.Count(), 1);
    const NotaFiscal& nota = notas.Items(0);
    const TNFe& nfe = nota.NFe();
    EXPECT_EQ(nota.NomeArq, caminho);
    EXPECT_EQ(nfe.infNFe.ID, u"NFe" + Chave);
    EXPECT_EQ(nfe.infNFe.Versao, 4.0);
    EXPECT_EQ(nfe.Ide.nNF, 456);
    EXPECT_EQ(nfe.Emit.xNome, Emitente);
    EXPECT_EQ(nfe.Emit.EnderEmit.xMun, u"Maringá");
    // Entities are decoded once over the whole text before the reading.
    EXPECT_EQ(nfe.Dest.xNome, u"Ardentia Comércio & Serviços Ltda");
    ASSERT_EQ(nfe.Det.Count(), 1);
    EXPECT_EQ(nfe.Det.Items(0).Prod.xProd, Produto);
    EXPECT_EQ(nfe.InfAdic.infCpl, u"Pedido nº 77 – entrega às 8h");
    EXPECT_EQ(nfe.procNFe.chNFe, Chave);
    EXPECT_EQ(nfe.signature.DigestValue, u"q1w2e3r4t5y6u7i8o9p0==");

    // The stored text: the inserted declaration, then the document as its UTF-8 bytes, one
    // character per byte (the file's own declaration went with the decoding).
    const std::string bytes = Bytes("load-proc-utf8.xml");
    const std::string fim = "</nfeProc>";
    const size_t inicio = Declaracao.size();
    const std::string documento = bytes.substr(inicio, bytes.find(fim) + fim.size() - inicio);
    EXPECT_EQ(nota.XMLOriginal(), Declaracao + rtl::AnsiToUtf16(documento));
    EXPECT_EQ(nota.XML(), nota.XMLOriginal());
    EXPECT_EQ(nota.XMLAssinado(), nota.XMLOriginal());
}

TEST_F(LoadTest, UnsignedDocumentHasNoSignedText) {
    ASSERT_TRUE(notas.LoadFromFile(Caminho("load-utf8-sem-declaracao.xml")));
    EXPECT_FALSE(notas.Items(0).XMLOriginal().empty());
    EXPECT_EQ(notas.Items(0).XMLAssinado(), u"");
}

TEST_F(LoadTest, BareNFeEndsAtItsClosingTag) {
    // The file ends with two line breaks after </NFe>.
    ASSERT_TRUE(notas.LoadFromFile(Caminho("load-utf8-sem-declaracao.xml")));
    ASSERT_EQ(notas.Count(), 1);
    EXPECT_TRUE(EndsWith(notas.Items(0).XMLOriginal(), u"</NFe>"));
}

TEST_F(LoadTest, TwoDocumentsOfOneFileInFileOrder) {
    const std::u16string caminho = Caminho("load-duas-nfe.xml");
    ASSERT_TRUE(notas.LoadFromFile(caminho));
    ASSERT_EQ(notas.Count(), 2);
    EXPECT_EQ(notas.Items(0).NFe().Ide.nNF, 456);
    EXPECT_EQ(notas.Items(1).NFe().Ide.nNF, 457);
    EXPECT_EQ(notas.Items(1).NFe().Emit.xNome, u"Metalúrgica Irmãos Ávila S.A.");
    for (int i = 0; i < 2; ++i) {
        const NotaFiscal& nota = notas.Items(i);
        EXPECT_EQ(nota.NomeArq, caminho);
        EXPECT_TRUE(EndsWith(nota.XMLOriginal(), u"</NFe>")) << i;
    }
    // The line breaks between the documents go with the trimmed remainder.
    EXPECT_EQ(notas.Items(1).XMLOriginal().substr(0, Declaracao.size() + 4), Declaracao + u"<NFe");
}

TEST_F(LoadTest, WrapperAfterABareNFeTakesTheWholeText) {
    ASSERT_TRUE(notas.LoadFromFile(Caminho("load-nfe-depois-proc.xml")));
    ASSERT_EQ(notas.Count(), 1);
    EXPECT_TRUE(EndsWith(notas.Items(0).XMLOriginal(), u"</nfeProc>"));
    // The reader takes the groups it finds first: those of the bare document.
    EXPECT_EQ(notas.Items(0).NFe().Ide.nNF, 456);
}

TEST_F(LoadTest, ClosingTagsAreMatchedWithTheirLetterCase) {
    const std::u16string texto = rtl::Utf8ToUtf16(Bytes("load-utf8-sem-declaracao.xml"));
    const size_t pos = texto.find(u"</NFe>");
    ASSERT_NE(pos, std::u16string::npos);
    for (const std::u16string_view fechamento : {u"</NFE>", u"</nfe>"}) {
        std::u16string outro = texto;
        outro.replace(pos, fechamento.size(), fechamento);
        EXPECT_FALSE(notas.LoadFromString(outro)) << rtl::Utf16ToUtf8(fechamento);
        EXPECT_EQ(notas.Count(), 0);
    }
    // Inside a wrapper the cut falls after its closing tag only while </NFe> is there.
    std::u16string proc = rtl::AnsiToUtf16(Bytes("load-proc-utf8.xml"));
    proc.replace(proc.find(u"</NFe>"), 6, u"</NFE>");
    EXPECT_FALSE(notas.LoadFromString(proc));
}

TEST_F(LoadTest, EitherWrapperEndsItsDocument) {
    const std::u16string nfeProc = rtl::AnsiToUtf16(Bytes("load-proc-utf8.xml"));
    std::u16string procNFe = nfeProc;
    for (size_t p; (p = procNFe.find(u"nfeProc")) != std::u16string::npos;)
        procNFe.replace(p, 7, u"procNFe");
    for (const auto& [texto, fim] : {std::pair{nfeProc, u"</nfeProc>"}, {procNFe, u"</procNFe>"}}) {
        TFiscalNFe outro;
        ASSERT_TRUE(outro.NotasFiscais().LoadFromString(texto));
        ASSERT_EQ(outro.NotasFiscais().Count(), 1);
        EXPECT_TRUE(EndsWith(outro.NotasFiscais().Items(0).XMLOriginal(), fim));
        EXPECT_EQ(outro.NotasFiscais().Items(0).NFe().procNFe.nProt, u"141230000123456");
    }
}

TEST_F(LoadTest, NFeNamespaceIsRemovedBeforeTheReading) {
    // Every occurrence goes, written exactly so; another letter case stays.
    std::u16string texto = rtl::Utf8ToUtf16(Bytes("load-utf8-sem-declaracao.xml"));
    const std::u16string ns = u" xmlns=\"http://www.portalfiscal.inf.br/nfe\"";
    const std::u16string cpl = u"<infCpl>Pedido nº 77 – entrega às 8h</infCpl>";
    ASSERT_NE(texto.find(cpl), std::u16string::npos);
    texto.replace(texto.find(cpl), cpl.size(),
                  u"<infCpl>a" + ns + u"b" + ns + u" XMLNS=\"x\"</infCpl>");
    ASSERT_TRUE(notas.LoadFromString(texto));
    EXPECT_EQ(notas.Items(0).NFe().InfAdic.infCpl, u"ab XMLNS=\"x\"");
}

struct Codificacao {
    const char* fixture;
    std::u16string emitente;  // as read
    std::u16string inicio;    // of the stored text

    friend void PrintTo(const Codificacao& c, std::ostream* os) { *os << c.fixture; }
};

class EncodingTest : public LoadTest, public ::testing::WithParamInterface<Codificacao> {};

TEST_P(EncodingTest, AccentedLettersReachTheDocument) {
    ASSERT_TRUE(notas.LoadFromFile(Caminho(GetParam().fixture)));
    ASSERT_EQ(notas.Count(), 1);
    const TNFe& nfe = notas.Items(0).NFe();
    EXPECT_EQ(nfe.Emit.xNome, GetParam().emitente);
    EXPECT_EQ(nfe.Ide.nNF, 456);
    const std::u16string& original = notas.Items(0).XMLOriginal();
    EXPECT_EQ(original.substr(0, GetParam().inicio.size()), GetParam().inicio);
}

INSTANTIATE_TEST_SUITE_P(
    LoadTest, EncodingTest,
    ::testing::Values(
        // UTF-8 without declaration: the declaration is inserted and the bytes decoded.
        Codificacao{"load-utf8-sem-declaracao.xml", Emitente, Declaracao + u"<NFe"},
        // Declared ISO-8859-1: read in the code page, its declaration kept behind the one
        // the stored text gets.
        Codificacao{"load-latin1-declarado.xml", Emitente,
                    Declaracao + u"<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>"},
        // Undeclared and not UTF-8: read in the code page too, no letter lost.
        Codificacao{"load-ansi-sem-declaracao.xml", Emitente, Declaracao + u"<NFe"}),
    [](const auto& info) {
        std::string nome = info.param.fixture;
        nome = nome.substr(5, nome.size() - 9);
        std::erase(nome, '-');
        return nome;
    });

TEST_F(LoadTest, UndeclaredFileIsDecodedOnlyWhenItsBytesAreUtf8) {
    const std::string modelo = Bytes("load-utf8-sem-declaracao.xml");
    const std::string emitente = rtl::Utf16ToUtf8(Emitente);
    const struct {
        std::string bytes;
        std::u16string lido;
    } casos[] = {
        {"A\xC3\xA7\xC3\xA3o", u"Ação"},    // UTF-8
        {"A\xE7\xE3o", u"Ação"},            // the ANSI code page
        {"A\xC0\xAFo", u"AÀ¯o"},            // an overlong form is no UTF-8
        {"A\xED\xA0\x80o", u"Aí\u00A0€o"},  // nor is an encoded surrogate
        {"A\xC3", u"AÃ"},                   // nor a sequence cut short
    };
    for (const auto& caso : casos) {
        std::string bytes = modelo;
        bytes.replace(bytes.find(emitente), emitente.size(), caso.bytes);
        const ArquivoTemporario arquivo(bytes);
        TFiscalNFe outro;
        ASSERT_TRUE(outro.NotasFiscais().LoadFromFile(arquivo.Caminho()));
        EXPECT_EQ(outro.NotasFiscais().Items(0).NFe().Emit.xNome, caso.lido)
            << rtl::Utf16ToUtf8(caso.lido);
    }
}

TEST_F(LoadTest, DeclaredUtf8ThatIsNotUtf8LosesItsAccentedLetters) {
    // The declaration is taken at its word: every malformed sequence becomes a substitute.
    const ArquivoTemporario arquivo("<?xml version=\"1.0\" encoding=\"UTF-8\"?>" +
                                    Bytes("load-ansi-sem-declaracao.xml"));
    ASSERT_TRUE(notas.LoadFromFile(arquivo.Caminho()));
    EXPECT_EQ(notas.Items(0).NFe().Emit.xNome, u"Ind?stria de Cal?ados A??o Ltda");
}

TEST_F(LoadTest, StreamIsNotDecoded) {
    std::istringstream fluxo(Bytes("load-utf8-sem-declaracao.xml"));
    fluxo.seekg(100);  // read from the start whatever the position
    ASSERT_TRUE(notas.LoadFromStream(fluxo));
    ASSERT_EQ(notas.Count(), 1);
    EXPECT_EQ(notas.Items(0).NFe().Emit.xNome, rtl::AnsiToUtf16(rtl::Utf16ToUtf8(Emitente)));
    EXPECT_EQ(notas.Items(0).NomeArq, u"");
}

TEST_F(LoadTest, SecondLoadAppendsAndNamesOnlyItsDocuments) {
    const std::u16string primeiro = Caminho("load-proc-utf8.xml");
    const std::u16string segundo = Caminho("load-duas-nfe.xml");
    ASSERT_TRUE(notas.LoadFromFile(primeiro));
    ASSERT_TRUE(notas.LoadFromFile(segundo));
    ASSERT_EQ(notas.Count(), 3);
    EXPECT_EQ(notas.Items(0).NomeArq, primeiro);
    EXPECT_EQ(notas.Items(1).NomeArq, segundo);
    EXPECT_EQ(notas.Items(2).NomeArq, segundo);
    // A file without documents still gives true while the collection holds some.
    EXPECT_TRUE(notas.LoadFromFile(Caminho("load-sem-nfe.xml")));
    EXPECT_EQ(notas.Count(), 3);
    EXPECT_EQ(notas.Items(2).NomeArq, segundo);
}

TEST_F(LoadTest, TextWithoutDocumentsAddsNothing) {
    EXPECT_FALSE(notas.LoadFromFile(Caminho("load-sem-nfe.xml")));
    EXPECT_FALSE(notas.LoadFromString(u""));
    EXPECT_EQ(notas.Count(), 0);
    EXPECT_THROW(notas.Items(0), rtl::EArgumentOutOfRangeException);
}

TEST_F(LoadTest, DocumentThatFailsToReadStaysAndEndsTheLoad) {
    // The first document has no Id; the second one is never reached.
    try {
        notas.LoadFromFile(Caminho("load-sem-id.xml"));
        ADD_FAILURE() << "no error";
    } catch (const rtl::Exception& e) {
        EXPECT_STREQ(e.what(), "Não encontrei o atributo: Id");
    }
    ASSERT_EQ(notas.Count(), 1);
    EXPECT_EQ(notas.Items(0).NomeArq, u"");
    EXPECT_EQ(notas.Items(0).NFe().infNFe.ID, u"");
}

TEST_F(LoadTest, UnreadableFileLeavesTheCollectionUnchanged) {
    ASSERT_TRUE(notas.LoadFromFile(Caminho("load-proc-utf8.xml")));
    const struct {
        std::u16string caminho;
        std::string motivo;
    } casos[] = {
        {Caminho("load-nao-existe.xml"), "No such file or directory"},
        {Caminho(""), "Is a directory"},
    };
    for (const auto& caso : casos) {
        try {
            notas.LoadFromFile(caso.caminho);
            ADD_FAILURE() << "no error: " << caso.motivo;
        } catch (const rtl::EFOpenError& e) {
            EXPECT_EQ(e.what(), "Cannot open file \"" + rtl::Utf16ToUtf8(caso.caminho) + "\". " +
                                    caso.motivo);
        }
        EXPECT_EQ(notas.Count(), 1);
    }
}

// Hexadecimal references in a product's name, read from a whole file: what the plain passes give,
// where a later reference had read as an earlier one.
TEST_F(LoadTest, ReferencesInAProductNameGiveWhatThePlainPassesGive) {
    std::string bytes = Bytes("load-proc-utf8.xml");
    const std::string produto = rtl::Utf16ToUtf8(Produto);
    for (const std::string nome : {"&#x;78&#x3B;&#x78;&#x&#x78;", "26&#x8;&#x3B;&#x26;#x&#x26;"}) {
        SCOPED_TRACE(nome);
        std::string arquivo = bytes;
        arquivo.replace(arquivo.find(produto), produto.size(), nome);
        const ArquivoTemporario temporario(arquivo);
        notas.Clear();
        ASSERT_TRUE(notas.LoadFromFile(temporario.Caminho()));
        EXPECT_EQ(notas.Items(0).NFe().Det.Items(0).Prod.xProd,
                  HexReferencesOneByOne(rtl::Utf8ToUtf16(nome)));
    }
}

}  // namespace

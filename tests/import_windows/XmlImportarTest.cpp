#include <QCoreApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

#include "ImportWindowFixture.h"
#include "dataset/Query.h"
#include "ui/LookupComboBox.h"

namespace {

using testing_ui::ModalActions;

class XmlImportarTest : public ImportWindowTest {
  protected:
    // Creates the import window as the main window does and shows it (without a modal loop).
    TfrmXmlImportar& Open() {
        // CreateForm fills the global frmXmlImportar. window_ keeps a QPointer beside it so that a
        // test can see when the deferred deletion has freed the window.
        ui::CreateForm(frmXmlImportar);
        window_ = frmXmlImportar;
        window_->show();
        return *frmXmlImportar;
    }
    // "&Selecionar Arquivo" with the dialog answered by `path` (empty: cancelled).
    void Choose(const QString& path) {
        files_.Answer(path);
        Child<QPushButton>(*window_, "btnPesquisar").click();
    }
    QStringList Summary() const {
        const QString text = Child<QPlainTextEdit>(*window_, "memoDados").toPlainText();
        // Splitting an empty text would give one empty line, so an empty memo is turned into an
        // empty list. This lets the cancel and error tests check isEmpty.
        return text.isEmpty() ? QStringList() : text.split(u'\n');
    }
    QString Path() const { return Child<QLineEdit>(*window_, "edtArquivoXML").text(); }

    // Becomes null once the window is deleted, which is how the closing test sees that the window
    // was freed.
    QPointer<TfrmXmlImportar> window_;
};

TEST_F(XmlImportarTest, ShowFillsTheAccountsAndTheChosenCostCentresAndForgetsTheLoad) {
    // Empresa is level 0, and Produção is inserted before Indústria. This shows that the grid
    // filters and sorts rather than keeping insertion order.
    AddChosen(1, "Empresa", 0);
    AddChosen(4, "Produção", 2);
    AddChosen(2, "Indústria", 1);
    // Set before the window opens, so the check that follows proves that showing the window resets
    // the read flag.
    leuXml = 1;
    TfrmXmlImportar& window = Open();

    EXPECT_EQ(leuXml, 0);
    auto& contas = Child<ui::LookupComboBox>(window, "dbPlanoContas");
    ASSERT_EQ(contas.count(), 3);
    // The lookup lists descriptions alphabetically, not by code: Embalagens, Fretes e carretos,
    // Matéria-prima. That is why index 1 is "Fretes e carretos" in the other tests.
    EXPECT_EQ(contas.itemText(0), "Embalagens");
    EXPECT_EQ(contas.itemText(2), "Matéria-prima");
    // No account is picked on show: the key is null and the shown text is empty.
    EXPECT_TRUE(dataset::IsNull(contas.keyValue()));
    EXPECT_EQ(contas.currentText(), "");
    // Level 0 is not a chosen cost centre; the rest by level.
    auto& grid = Child<ui::DataGrid>(window, "gridTempCentroCusto");
    EXPECT_FALSE(grid.isEnabled());
    // Column 0 holds the level. So "1", "2" pair with Indústria and Produção.
    EXPECT_EQ(Column(grid, 0), (std::vector<std::string>{"1", "2"}));
    EXPECT_EQ(Column(grid, 1), (std::vector<std::string>{"Indústria", "Produção"}));
    EXPECT_EQ(grid.model()->headerData(0, Qt::Horizontal).toString(), "Nível");
    EXPECT_EQ(grid.model()->headerData(1, Qt::Horizontal).toString(), "Descrição");
    EXPECT_EQ(grid.columnWidth(1), 455);
}

TEST_F(XmlImportarTest, TheAccountKeyIsThePickedEntrysAndSurvivesAReopenedList) {
    auto& contas = Child<ui::LookupComboBox>(Open(), "dbPlanoContas");
    contas.setCurrentIndex(1);  // the user moves through the list: the pick is its activation
    EXPECT_TRUE(dataset::IsNull(contas.keyValue()));
    // Emitting activated is what sets the key. "21402" is the account the fixture gave to "Fretes
    // e carretos".
    emit contas.activated(1);
    EXPECT_EQ(contas.keyValue(), dataset::Value(u"21402"));
    EXPECT_EQ(contas.currentText(), "Fretes e carretos");

    AddAccount(4, "Aluguel", "21501");
    // Reopening the account query with "Aluguel" added refreshes the list to four entries.
    // "Aluguel" sorts first, which moves "Fretes e carretos" from index 1 to 2. The key and the
    // text must still follow the account, not the index.
    DM->qrContaCorrente.Close();
    DM->qrContaCorrente.Open();
    EXPECT_EQ(contas.count(), 4);
    EXPECT_EQ(contas.keyValue(), dataset::Value(u"21402"));
    EXPECT_EQ(contas.currentText(), "Fretes e carretos");
}

TEST_F(XmlImportarTest, TheFileDialogOpensInTheExecutablesFolderOnXmlFilesOfEitherCase) {
    Open();
    Choose({});
    ASSERT_EQ(files_.requests().size(), 1u);
    const ui::OpenFileRequest& request = files_.requests()[0];
    EXPECT_EQ(request.caption, "Selecione a NFE");
    // The directory is the executable's folder with a trailing "/".
    EXPECT_EQ(request.directory, QCoreApplication::applicationDirPath() + "/");
    EXPECT_EQ(request.filter, "Arquivos XML (*.XML *.xml);;Todos os Arquivos (*)");
}

TEST_F(XmlImportarTest, TheSummaryOfAnInvoiceWithThreeInstalmentsLineByLine) {
    Open();
    Choose(Fixture("window-resumo.xml"));

    // A good file raises no box and sets the read flag.
    EXPECT_TRUE(boxes_.boxes().empty());
    EXPECT_EQ(leuXml, 1);
    EXPECT_EQ(Path(), Fixture("window-resumo.xml"));
    const QString r = QStringLiteral("R$ ");
    // Amounts are printed in Brazilian style, with "." for thousands and "," for decimals. The
    // three instalments add up to the net value: 4.194,66 + 4.194,66 + 4.194,67 = 12.583,99. The
    // billing lines carry an empty label before the colon.
    const QStringList expected = {
        " ",
        "--- DADOS DO EMITENTE ---",
        "CNPJ: 61234567000117",
        "Razão Social: Ótica Três Irmãos & Cia Ltda",
        "Nome Fantasia: Ótica Três Irmãos",
        "CEP: 1310100",  // the leading zero is lost with the integer
        "Endereço: Avenida Paulista, 1000",
        "Bairro: Bela Vista",
        "Cidade: São Paulo - SP",
        " ",
        "--- DADOS DA NFE ---",
        "Chave de Acesso: NFe35230561234567000117550010000007771102030400",
        "Número da NFe: 777",
        "Data de Emissão: 09/05/2023",
        " ",
        "--- VALORES DA NFE ---",
        "Valor Total Nota Fiscal: " + r + "12.584,00",  // 12583.995 rounds up
        "Valor Total Nota Fiscal: " + r + "12.584,00",
        "Base Cálculo ICMS: " + r + "12.000,00",
        "Valor do ICMS: " + r + "1.440,00",
        "Base Cálculo ICMS ST: " + r + "100,50",
        "Valor do ICMS ST: " + r + "18,09",
        "Frete: " + r + "150,25",
        "Seguro: " + r + "10,10",
        "Desconto: " + r + "200,00",
        "IPI: " + r + "600,00",
        "PIS: " + r + "198,00",
        "COFINS: " + r + "912,00",
        "Outros Tributos: " + r + "5,56",
        " ",
        "--- Cobrança ---",
        ": FAT-777",
        ": " + r + "12.584,00",
        ": " + r + "12.583,99",
        ": 777/1",
        ": 08/06/2023",
        ": " + r + "4.194,66",
        ": 777/2",
        ": 08/07/2023",
        ": " + r + "4.194,66",
        ": 777/3",
        ": 07/08/2023",
        ": " + r + "4.194,67",
    };
    EXPECT_EQ(Summary(), expected);
}

TEST_F(XmlImportarTest, AnInvoiceWithoutBillingOrEmissionDateEndsAtTheNetBillValue) {
    Open();
    Choose(Fixture("window-sem-cobranca.xml"));
    const QStringList lines = Summary();
    // The summary has 34 fixed lines, index 0 to 33. They end with the billing number, the bill
    // value and the net bill value. Each instalment adds three more lines, and here there are
    // none.
    ASSERT_EQ(lines.size(), 34);
    EXPECT_EQ(lines[2], "CNPJ: 12345678909");  // an issuer without CNPJ shows its CPF
    EXPECT_EQ(lines[4], "Nome Fantasia: ");
    EXPECT_EQ(lines[5], "CEP: 4001000");
    // A missing emission date is printed as this date, not as an empty text.
    EXPECT_EQ(lines[13], "Data de Emissão: 30/12/1899");
    // With no billing group, the number is empty and both values print as zero.
    EXPECT_EQ(lines[31], ": ");
    EXPECT_EQ(lines[32], ": R$ 0,00");
    EXPECT_EQ(lines[33], ": R$ 0,00");
    EXPECT_EQ(leuXml, 1);
}

TEST_F(XmlImportarTest, OnlyTheFirstOfTwoDocumentsIsShown) {
    Open();
    Choose(Fixture("load-duas-nfe.xml"));
    const QStringList lines = Summary();
    ASSERT_GE(lines.size(), 4);
    EXPECT_EQ(lines[3], "Razão Social: Indústria de Calçados Ação Ltda");
    // The second invoice in the file adds no second issuer block.
    EXPECT_EQ(lines.count("--- DADOS DO EMITENTE ---"), 1);
}

TEST_F(XmlImportarTest, ChoosingAgainReloadsFromScratch) {
    Open();
    Choose(Fixture("load-duas-nfe.xml"));
    const QStringList first = Summary();
    Choose(Fixture("load-duas-nfe.xml"));
    // Reading the same file again gives the same summary, not the summary twice, so the memo is
    // emptied before each read.
    EXPECT_EQ(Summary(), first);
    Choose(Fixture("window-resumo.xml"));
    EXPECT_EQ(Summary()[3], "Razão Social: Ótica Três Irmãos & Cia Ltda");
    EXPECT_EQ(leuXml, 1);
}

TEST_F(XmlImportarTest, CancellingEmptiesTheSummaryAndKeepsThePath) {
    Open();
    Choose(Fixture("window-resumo.xml"));
    // A cancelled dialog clears the summary and the read flag, but the path field keeps the last
    // file.
    Choose({});
    EXPECT_TRUE(Summary().isEmpty());
    EXPECT_EQ(Path(), Fixture("window-resumo.xml"));
    EXPECT_EQ(leuXml, 0);
    EXPECT_TRUE(boxes_.boxes().empty());
}

TEST_F(XmlImportarTest, AFileWithoutNfeEndsWithAnErrorNamingIt) {
    Open();
    // A good file is read first, so the test also shows that a failed read empties the earlier
    // summary and flag.
    Choose(Fixture("window-resumo.xml"));
    const QString path = Fixture("load-sem-nfe.xml");
    Choose(path);
    ASSERT_EQ(boxes_.boxes().size(), 1u);
    EXPECT_EQ(boxes_.boxes()[0].text, "Nenhuma NF-e encontrada no arquivo \"" + path + "\".");
    EXPECT_EQ(boxes_.boxes()[0].icon, ui::BoxIcon::Stop);
    EXPECT_TRUE(Summary().isEmpty());
    EXPECT_EQ(Path(), path);
    EXPECT_EQ(leuXml, 0);
}

TEST_F(XmlImportarTest, AFileThatCannotBeReadEndsWithTheLoadError) {
    Open();
    const QString path = Fixture("nao-existe.xml");
    Choose(path);
    ASSERT_EQ(boxes_.boxes().size(), 1u);
    // Only the start of the message is checked. The test does not fix the text that follows.
    EXPECT_TRUE(boxes_.boxes()[0].text.startsWith("Cannot open file \"" + path + "\"."))
        << boxes_.boxes()[0].text.toStdString();
    EXPECT_TRUE(Summary().isEmpty());
    EXPECT_EQ(Path(), path);
    EXPECT_EQ(leuXml, 0);
}

TEST_F(XmlImportarTest, TheDemoInvoiceLoads) {
    Open();
    Choose(QStringLiteral(ARDENTIA_DEMO_NFE));
    const QStringList lines = Summary();
    EXPECT_TRUE(boxes_.boxes().empty());
    // The 34 fixed lines plus three lines for each instalment, so the demo invoice has three
    // instalments.
    ASSERT_EQ(lines.size(), 34 + 9);
    EXPECT_EQ(lines[3], "Razão Social: Ferragens Conceição & Araújo Comércio Ltda");
    EXPECT_EQ(lines[16], "Valor Total Nota Fiscal: R$ 977,65");
}

// Minimised and restored, the window goes on with its file, account and summary.
TEST_F(XmlImportarTest, MinimisingAndRestoringIsNotAShowing) {
    TfrmXmlImportar& window = Open();
    Choose(QStringLiteral(ARDENTIA_DEMO_NFE));
    auto& contas = Child<ui::LookupComboBox>(window, "dbPlanoContas");
    contas.setCurrentIndex(1);
    emit contas.activated(1);
    const QStringList summary = Summary();

    // MinimiseAndRestore is true only when a spontaneous Show reached the window. The checks that
    // follow show that the window did not rerun its show-time reset: the read flag, the account
    // pick and the summary all stay.
    ASSERT_TRUE(testing_ui::MinimiseAndRestore(window));
    EXPECT_EQ(leuXml, 1);
    EXPECT_EQ(contas.keyValue(), dataset::Value(u"21402"));
    EXPECT_EQ(contas.currentText(), "Fretes e carretos");
    EXPECT_EQ(Summary(), summary);
}

// Enter presses the focused button and no other: from the account lookup not "&Selecionar
// Arquivo", the window's first button; an open list takes Enter as the pick.
TEST_F(XmlImportarTest, EnterPressesTheFocusedButtonOnly) {
    TfrmXmlImportar& window = Open();
    // The window must be active for the key clicks to reach the focused widget.
    QApplication::setActiveWindow(&window);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    Choose(QStringLiteral(ARDENTIA_DEMO_NFE));
    auto& contas = Child<ui::LookupComboBox>(window, "dbPlanoContas");
    contas.setFocus();
    contas.showPopup();
    QTest::keyClick(contas.view(), Qt::Key_Down);
    // Return in the open list picks the highlighted entry and closes the list, as the checks that
    // follow show.
    QTest::keyClick(contas.view(), Qt::Key_Return);
    EXPECT_FALSE(contas.view()->isVisible());
    EXPECT_EQ(contas.keyValue(), dataset::Value(u"21402"));

    // Enter on the closed lookup presses no button. No second dialog request appears, and the flag
    // and summary stay as they were.
    QTest::keyClick(&contas, Qt::Key_Return);
    EXPECT_EQ(files_.requests().size(), 1u);
    EXPECT_EQ(leuXml, 1);
    EXPECT_EQ(Summary().size(), 34 + 9);
    EXPECT_TRUE(boxes_.boxes().empty());

    auto& selecionar = Child<QPushButton>(window, "btnPesquisar");
    selecionar.setFocus();
    // No answer is queued, so the dialog opens (the request count reaches 2) and returns empty,
    // which cancels and clears the read flag.
    QTest::keyClick(&selecionar, Qt::Key_Return);  // the dialog, cancelled
    EXPECT_EQ(files_.requests().size(), 2u);
    auto& importar = Child<QPushButton>(window, "btnImportar");
    importar.setFocus();
    // Keypad Enter on the focused import button presses it. The cancel just before has cleared the
    // read flag, so the import refuses with a box.
    QTest::keyClick(&importar, Qt::Key_Enter, Qt::KeypadModifier);
    ASSERT_EQ(boxes_.boxes().size(), 1u);
    EXPECT_EQ(boxes_.boxes()[0].text, "Leia o Arquivo XML antes de importar...");
}

TEST_F(XmlImportarTest, SairTakesNoFocus) {
    // Sair takes no focus, so it can never be the focused button that Enter presses.
    EXPECT_EQ(Child<QToolButton>(Open(), "btnSair").focusPolicy(), Qt::NoFocus);
}

// Closing by "&Sair", by the title bar; Escape does not close (no cancel button).
TEST_F(XmlImportarTest, ClosingClosesTheAccountsAndFreesTheWindowButKeepsTheChoice) {
    AddChosen(2, "Indústria", 1);
    // Both ways of closing run in turn. Each pass opens a new window, because the window from the
    // previous pass was freed.
    for (const bool sair : {true, false}) {
        SCOPED_TRACE(sair ? "Sair" : "title bar");
        TfrmXmlImportar& window = Open();
        // Escape leaves the window open and the account query active.
        QTest::keyClick(&window, Qt::Key_Escape);
        EXPECT_TRUE(window.isVisible());
        EXPECT_TRUE(DM->qrContaCorrente.Active());
        if (sair)
            Child<QToolButton>(window, "btnSair").click();
        else
            window.close();
        // Either way of closing closes the account query.
        EXPECT_FALSE(DM->qrContaCorrente.Active());
        // Runs the pending deferred deletion, after which the QPointer must be null.
        FreeReleased();
        EXPECT_TRUE(window_.isNull());
        // The chosen cost centres stay in TempCentroCusto after the window has gone.
        EXPECT_EQ(ChosenInTable(), std::vector<std::string>{"Indústria"});
    }
}

TEST_F(XmlImportarTest, TheCostCentreButtonShowsTheChoiceMadeInTheSelectionWindow) {
    AddChosen(2, "Indústria", 1);
    TfrmXmlImportar& window = Open();
    ModalActions selection({[](QWidget& modal) {
        EXPECT_EQ(modal.objectName(), "frmCentroCustoSelecao");
        auto* add = modal.findChild<QToolButton*>("btnCentroCustoAdd");
        add->click();  // the first listed: Administração, level 1
        add->click();  // then Produção, level 2
        modal.findChild<QPushButton*>("btnFechar")->click();
    }});
    // The click runs the selection window's modal loop. The queued action adds two centres there
    // and closes it.
    Child<QPushButton>(window, "btnCentroCusto").click();
    EXPECT_TRUE(selection.done());
    auto& grid = Child<ui::DataGrid>(window, "gridTempCentroCusto");
    EXPECT_TRUE(DM->qrTempCentroCusto.Active());
    // Indústria, chosen before the selection window opened, is not in the grid afterwards. The
    // grid holds just the two centres added, and its query is active again.
    EXPECT_EQ(Column(grid, 1), (std::vector<std::string>{"Administração", "Produção"}));
}

// The main window's "&Importar XML": one import window at a time, a new one after each close.
TEST_F(XmlImportarTest, ImportarXmlOpensOneImportWindowAtATime) {
    ui::CreateForm(frmPrincipal);
    QPointer<QWidget> first;
    ModalActions user({[&](QWidget& modal) {
                           first = &modal;
                           // Called while the first import window's modal loop runs. It must find
                           // that window, and not open another one.
                           frmPrincipal->btnImportarClick();  // finds it: no second window
                           int windows = 0;
                           for (QWidget* w : QApplication::topLevelWidgets())
                               windows += w->objectName() == "frmXmlImportar";
                           EXPECT_EQ(windows, 1);
                           modal.close();
                       },
                       [&](QWidget& modal) {
                           EXPECT_EQ(modal.objectName(), "frmXmlImportar");
                           modal.close();
                       }});
    frmPrincipal->btnImportarClick();
    // Without the deferred deletion the first window would still exist, and the next click would
    // find it instead of opening a new one.
    FreeReleased();  // as the main window's loop does once the modal loop has ended
    EXPECT_TRUE(first.isNull());
    // Opens a new window, answered by the second action, which checks its object name and closes
    // it.
    frmPrincipal->btnImportarClick();
    EXPECT_TRUE(user.done());
}

}  // namespace

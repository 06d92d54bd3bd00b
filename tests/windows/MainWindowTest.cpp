/*
 * Drives the main window end to end against a seeded database. Each test shows it through Start,
 * which queues scripted answers for the login dialog, then inspects widgets by object name, the
 * grid's purchase query and the recorded message boxes. SetUp seeds one user and three people, one
 * without a name. AddCompra stamps purchases in days from today, so the date expectations hold on
 * any run date. StartLoggedIn must come before any check that needs the first search. RunTest
 * instead runs the application's event loop until the window closes, with a twenty-second timer
 * that quits the loop and counts the run as failed.
 */
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include "WindowFixture.h"
#include "dataset/Query.h"
#include "ui/DataGrid.h"
#include "ui/DateEdit.h"
#include "ui/StatusBar.h"

namespace {

using testing_ui::ModalActions;

// Types a password into the login dialog and presses "&Entrar".
ModalActions::Action Type(const char* password) {
    // The lambda captures the pointer, not a copy of the text, so the text must outlive the
    // action; the string literals passed in these tests do.
    return [password](QWidget& dialog) {
        // The dialog must hold a QLineEdit named edtSenha and a QPushButton named btnEntrar, since
        // both lookups are dereferenced directly.
        dialog.findChild<QLineEdit*>("edtSenha")->setText(password);
        dialog.findChild<QPushButton*>("btnEntrar")->click();
    };
}

class MainWindowTest : public WindowTest {
  protected:
    void SetUp() override {
        WindowTest::SetUp();
        // User 001 has password demo, so Type("demo") logs in and any other text is refused.
        AddUser("001", "Administrador", "demo");
        Exec("insert into pessoa (PESDOCUMENTO, PESNOME) values ('11', 'Aços Paulista Ltda')");
        Exec("insert into pessoa (PESDOCUMENTO, PESNOME) values ('22', 'Papelaria Central')");
        // Person 33 has no name, which lets the tests check that a nameless supplier's purchases
        // are left out of the list.
        Exec("insert into pessoa (PESDOCUMENTO, PESNOME) values ('33', null)");
    }

    void AddCompra(int code, const std::string& emission, const char* person) {
        // The invoice value is 1234.5 times the code, so code 2 gives 2469.0, and FPGCODIGO is
        // fixed at 0. The document need not exist in pessoa, as the purchase with document 99
        // shows.
        Exec(
            "insert into Compra (COMCODIGO, COMDATAEMISSAONFE, PESDOCUMENTO, COMVALORNF, "
            "FPGCODIGO) values (?, ?, ?, ?, 0)",
            {int64_t(code), emission, std::string(person), 1234.5 * code});
    }

    // Shows the main window as the run does and lets the stand-in answer the login.
    void Start(std::vector<ModalActions::Action> login) {
        // The actions are installed before the window exists, so they are ready whenever the login
        // dialog opens.
        stand_in_ = std::make_unique<ModalActions>(std::move(login));
        ui::CreateForm(frmPrincipal);
        // window_ is a QPointer, so it turns null once the form is deleted, which the RunTest
        // cases check.
        window_ = frmPrincipal;
        window_->showMaximized();
    }
    // Starts with a successful login and waits until the show handler has finished.
    void StartLoggedIn() {
        Start({Type("demo")});
        // An ASSERT inside a void helper returns only from StartLoggedIn; after a timeout the
        // calling test still goes on and fails on its own checks.
        ASSERT_TRUE(WaitUntil([&] { return stand_in_->done() && !StatusText().isEmpty(); }));
        // One more pass delivers events left pending when the wait ended, before the test reads
        // widgets.
        QApplication::processEvents();
    }

    template <class W>
    W& Child(const char* name) const {
        W* widget = window_->findChild<W*>(name);
        // A missing child is reported with its object name in the failure output.
        EXPECT_NE(widget, nullptr) << name;
        return *widget;
    }
    QString StatusText() const {
        // A window already destroyed yields an empty string, which lets WaitUntil poll the status
        // during a run that may close the window.
        return window_ ? Child<ui::StatusBar>("staPrincipal").panel(0).text() : QString();
    }
    // The purchase codes the grid lists, in its order.
    std::vector<int> Listed() const {
        std::vector<int> codes;
        auto& grid = Child<ui::DataGrid>("gridCompra");
        // A closed query yields an empty list without comparing against the grid.
        if (!DM->qrCompra.Active()) return codes;
        // The grid must show every record the query holds, not a subset.
        EXPECT_EQ(grid.model()->rowCount(), DM->qrCompra.RecordCount());
        // Codes come from the query by the COMCODIGO column index, not from the grid cells.
        // std::get throws if a value is not int64_t.
        for (int row = 0; row < DM->qrCompra.RecordCount(); ++row)
            codes.push_back(static_cast<int>(std::get<int64_t>(
                DM->qrCompra.ValueAt(row, DM->qrCompra.FieldByName("COMCODIGO").Index()))));
        return codes;
    }
    void Search(const QString& from, const QString& to, const QString& supplier) {
        Child<ui::DateEdit>("edtDataIni").setText(from);
        Child<ui::DateEdit>("edtDataFim").setText(to);
        Child<QLineEdit>("edtFornecedor").setText(supplier);
        // The dates go in as text, so the click parses them as it would parse what a user typed.
        Child<QPushButton>("btnPesquisar").click();
    }
    static QString Day(int days) {
        // Formats a day in the default locale's short format, the same text the date edits hold;
        // for example, Day(-7) is a week ago.
        return QLocale().toString(QDate::currentDate().addDays(days), QLocale::ShortFormat);
    }

    std::unique_ptr<ModalActions> stand_in_;
    QPointer<TfrmPrincipal> window_;
};

TEST_F(MainWindowTest, IsTheDesignedWindow) {
    Start({});
    EXPECT_EQ(window_->objectName(), "frmPrincipal");
    EXPECT_EQ(window_->windowTitle(),
              QString::fromUtf16(u"Velkor - Sistema de Controle -      versão 1.0.4 [31/05/2024]"));
    EXPECT_TRUE(window_->isMaximized());
    EXPECT_EQ(Child<QToolButton>("btnSair").text(), "&Sair");
    EXPECT_EQ(Child<QToolButton>("btnImportar").text(), "&Importar XML");
    EXPECT_EQ(Child<QPushButton>("btnPesquisar").text(), "&Pesquisar");
    auto& grid = Child<ui::DataGrid>("gridCompra");
    EXPECT_EQ(grid.dataSource(), &DM->dsCompra);
    // Asserted first because the header lookups below reach column 26.
    ASSERT_EQ(grid.model()->columnCount(), 27);
    // Columns without a caption show their field name, as columns 5 and 26 do.
    const struct {
        int column;
        const char16_t* title;
    } titles[] = {{0, u"Emissão NFe"},   {3, u"Documento"}, {4, u"Fornecedor"},
                  {5, u"COMNATOPERNFE"}, {7, u"Série NFe"}, {24, u"Valor NFe"},
                  {26, u"FPGCODIGO"}};
    for (const auto& t : titles)
        EXPECT_EQ(grid.model()->headerData(t.column, Qt::Horizontal).toString(),
                  QString::fromUtf16(t.title));
    EXPECT_EQ(grid.columnWidth(1), 64);
    EXPECT_EQ(grid.selectionBehavior(), QAbstractItemView::SelectRows);
    EXPECT_EQ(grid.editTriggers(), QAbstractItemView::NoEditTriggers);
    Child<ui::StatusBar>("staPrincipal").panel(1);  // two panels
}

TEST_F(MainWindowTest, ALoginSetsTheStatusTheLastSevenDaysAndRunsTheFirstSearch) {
    // The period runs from day -7 at midnight through the end of today. Codes 2, 3, 4 and 8 fall
    // inside it, while 1 and 5 miss it by a fraction of a second.
    AddCompra(1, Stamp(-8, "23:59:59.9999"), "11");  // before the period
    AddCompra(2, Stamp(-7, "00:00:00"), "11");       // its first instant
    AddCompra(3, Stamp(-3, "12:00:00"), "22");
    AddCompra(4, Stamp(0, "23:59:30"), "22");       // the last minute of today
    AddCompra(8, Stamp(0, "23:59:59.9999"), "22");  // its last instant
    AddCompra(5, Stamp(1, "00:00:00"), "11");       // after it
    // Codes 6 and 7 fall inside the period yet are not listed, because their supplier is missing
    // or nameless.
    AddCompra(6, Stamp(-2, "10:00:00"), "99");      // no person
    AddCompra(7, Stamp(-2, "11:00:00"), "33");      // a person without a name
    StartLoggedIn();

    EXPECT_EQ(StatusText(), QString::fromUtf16(u"Usuário: Administrador"));
    EXPECT_EQ(Child<ui::DateEdit>("edtDataIni").text(), Day(-7));
    EXPECT_EQ(Child<ui::DateEdit>("edtDataFim").text(), Day(0));
    EXPECT_TRUE(Child<QLineEdit>("edtFornecedor").text().isEmpty());
    // The list is in emission order, so 8 follows 4 by its later stamp.
    EXPECT_EQ(Listed(), (std::vector<int>{2, 3, 4, 8}));
    // No message box means the first search ran without an error.
    EXPECT_TRUE(boxes_.boxes().empty());
    EXPECT_TRUE(window_->isVisible());
}

TEST_F(MainWindowTest, TheSearchFiltersByPeriodAndSupplierText) {
    AddCompra(1, Stamp(-30, "09:00:00"), "11");
    AddCompra(2, Stamp(-20, "09:00:00"), "22");
    AddCompra(3, Stamp(-10, "09:00:00"), "11");
    AddCompra(4, Stamp(-10, "08:00:00"), "33");
    StartLoggedIn();

    // The cases run in order on one window, each replacing all three filters. The text is matched
    // inside the name, so "Aços%Ltda" finds "Aços Paulista Ltda". A reversed period gives an empty
    // list, not an error.
    const struct {
        int from, to;
        const char16_t* supplier;
        std::vector<int> listed;
    } cases[] = {
        {-30, -10, u"", {1, 2, 3}},       // ordered by emission; the unnamed person never
        {-30, -10, u"Paulista", {1, 3}},  // anywhere in the name
        {-30, -10, u"Ltda", {1, 3}},
        {-30, -10, u"Central", {2}},
        {-30, -10, u"central", {}},        // as the database compares texts
        {-30, -10, u"Aços%Ltda", {1, 3}},  // a typed "%" is a wildcard
        {-20, -20, u"", {2}},
        {-10, -30, u"", {}},  // start after end
    };
    for (const auto& c : cases) {
        Search(Day(c.from), Day(c.to), QString::fromUtf16(c.supplier));
        // The streamed text names the failing case by its period and supplier text.
        EXPECT_EQ(Listed(), c.listed)
            << c.from << " " << c.to << " " << QString::fromUtf16(c.supplier).toStdString();
    }
    EXPECT_TRUE(boxes_.boxes().empty());
}

// The import appends to the open query: a refused search leaves it open on the list it had.
TEST_F(MainWindowTest, AMalformedDateEndsTheSearchInTheErrorBoxAndLeavesTheListAsItWas) {
    AddCompra(1, Stamp(-3, "12:00:00"), "11");
    StartLoggedIn();
    // Each message shows the edit's text plus the time of day added for that end of the period:
    // 00:00 for the start and 23:59 for the end. An empty end therefore reads ' 23:59'.
    const struct {
        QString from, to, message;
    } refused[] = {
        {"31/02/2026", Day(0), "'31/02/2026 00:00' is not a valid date and time."},
        {"05/0", Day(0), "'05/0 00:00' is not a valid date and time."},
        {Day(-1), "", "' 23:59' is not a valid date and time."},
    };
    for (const auto& r : refused) {
        // Counting before each search checks that each refused search adds exactly one box.
        const size_t shown = boxes_.boxes().size();
        Search(r.from, r.to, "Central");
        ASSERT_EQ(boxes_.boxes().size(), shown + 1);
        EXPECT_EQ(boxes_.boxes().back().text, r.message);
        EXPECT_EQ(boxes_.boxes().back().icon, ui::BoxIcon::Stop);
        EXPECT_TRUE(DM->qrCompra.Active());
        // The Central filter would drop purchase 1, whose supplier is person 11, so still seeing
        // {1} proves no new search ran.
        EXPECT_EQ(Listed(), std::vector<int>{1});
    }
}

TEST_F(MainWindowTest, AnErrorInTheFirstSearchIsShownAndTheWindowStaysOpen) {
    // With the table dropped, the first search after the login fails.
    Exec("drop table Compra");
    StartLoggedIn();
    // The box may appear after StartLoggedIn returns, so the test polls for it.
    ASSERT_TRUE(WaitUntil([&] { return !boxes_.boxes().empty(); }));
    EXPECT_EQ(boxes_.boxes()[0].icon, ui::BoxIcon::Stop);
    // Only the table name and the final period are checked, which leaves the database's wording
    // free.
    EXPECT_TRUE(boxes_.boxes()[0].text.contains("COMPRA", Qt::CaseInsensitive));
    EXPECT_TRUE(boxes_.boxes()[0].text.endsWith('.'));
    EXPECT_TRUE(window_->isVisible());
    EXPECT_EQ(StatusText(), QString::fromUtf16(u"Usuário: Administrador"));
    // The end date is still filled even though the search failed.
    EXPECT_EQ(Child<ui::DateEdit>("edtDataFim").text(), Day(0));
}

TEST_F(MainWindowTest, TheSearchReadsTheDatesTheEditsWriteInTheUsersLocale) {
    AddCompra(1, Stamp(-3, "12:00:00"), "11");
    const QLocale previous;
    // The locale is switched before the window exists, so the edits format and parse dates in it.
    QLocale::setDefault(QLocale(QLocale::Hungarian, QLocale::Hungary));  // "2026. 12. 05."
    StartLoggedIn();
    // This restore runs even when StartLoggedIn's assertion fails, so later tests start in the
    // previous locale.
    QLocale::setDefault(previous);
    EXPECT_TRUE(boxes_.boxes().empty());
    // Purchase 1 is three days back, inside the default period, so listing it shows the dates were
    // read back correctly.
    EXPECT_EQ(Listed(), std::vector<int>{1});
}

TEST_F(MainWindowTest, TheSupplierTextTakesNoMoreThanTheSearchPatternHolds) {
    const QString name = QString(80, u'x');
    Exec("insert into pessoa (PESDOCUMENTO, PESNOME) values ('44', ?)", {name.toStdString()});
    AddCompra(1, Stamp(-1, "09:00:00"), "44");
    StartLoggedIn();
    auto& supplier = Child<QLineEdit>("edtFornecedor");
    supplier.setFocus();
    // Typing goes key by key through the focused edit, all 80 characters, and the edit keeps 78.
    QTest::keyClicks(&supplier, name);
    EXPECT_EQ(supplier.text().size(), 78);  // with the two "%" the pattern fills the name column
    Child<QPushButton>("btnPesquisar").click();
    EXPECT_TRUE(boxes_.boxes().empty());
    // Purchase 1 is still found, because the 78 typed x's occur inside the 80-character name.
    EXPECT_EQ(Listed(), std::vector<int>{1});
}

TEST_F(MainWindowTest, TabRunsFromPesquisarThroughTheDatesAndSupplierToTheGrid) {
    StartLoggedIn();
    // Both tool buttons take no focus, so the Tab chain never reaches them.
    EXPECT_EQ(Child<QToolButton>("btnSair").focusPolicy(), Qt::NoFocus);
    EXPECT_EQ(Child<QToolButton>("btnImportar").focusPolicy(), Qt::NoFocus);
    window_->activateWindow();
    // The focus widget is read only after the window has become active.
    ASSERT_TRUE(WaitUntil([&] { return window_->isActiveWindow(); }));
    EXPECT_EQ(QApplication::focusWidget(), &Child<QPushButton>("btnPesquisar"));  // tab order 0
    // The date edits take focus in their inner line edits, so those are the expected stops.
    const QWidget* expected[] = {
        Child<ui::DateEdit>("edtDataIni").lineEdit(), Child<ui::DateEdit>("edtDataFim").lineEdit(),
        &Child<QLineEdit>("edtFornecedor"), &Child<ui::DataGrid>("gridCompra")};
    for (const QWidget* next : expected) {
        // Each Tab goes to whatever holds focus now, so the chain is followed one step at a time.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), next) << next->objectName().toStdString();
    }
}

// The run: the main window is shown and the message loop runs until it closes.
class RunTest : public MainWindowTest {
  protected:
    // True when the loop ended because the main window closed, not by the guard.
    bool Run(std::vector<ModalActions::Action> login) {
        bool guard = false;
        // The guard quits the loop after twenty seconds, so a window that never closes fails the
        // test instead of hanging it.
        QTimer::singleShot(20000, qApp, [&] {
            guard = true;
            qApp->quit();
        });
        Start(std::move(login));
        qApp->exec();
        // Pending deferred deletions are delivered after the loop, so a form released that way is
        // gone before window_ is checked.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return !guard;
    }
};

TEST_F(RunTest, ThreeRefusedPasswordsCloseTheMainWindowAndEndTheRun) {
    AddCompra(1, Stamp(-1, "09:00:00"), "11");
    // The three actions answer three successive login attempts with wrong passwords.
    EXPECT_TRUE(Run({Type("x"), Type("y"), Type("z")}));
    EXPECT_EQ(acesso, 0);
    EXPECT_TRUE(window_.isNull());  // released by its close handler
    EXPECT_FALSE(DM->qrCompra.Active());
    EXPECT_TRUE(boxes_.boxes().empty());
}

TEST_F(RunTest, CancelClosesTheMainWindowAndEndsTheRun) {
    // Escape cancels the dialog.
    EXPECT_TRUE(Run({[](QWidget& dialog) { QTest::keyClick(&dialog, Qt::Key_Escape); }}));
    EXPECT_EQ(acesso, 0);
    EXPECT_TRUE(window_.isNull());
}

TEST_F(RunTest, SairClosesTheWindowAndEndsTheRun) {
    // Queued before Run, so it runs inside the loop and waits there for the login to finish before
    // pressing Sair.
    QTimer::singleShot(0, qApp, [&] {
        WaitUntil([&] { return !StatusText().isEmpty(); });
        Child<QToolButton>("btnSair").click();
    });
    EXPECT_TRUE(Run({Type("demo")}));
    // acesso is 1 after the accepted login, against 0 in the refused and cancelled runs.
    EXPECT_EQ(acesso, 1);
    EXPECT_TRUE(window_.isNull());
    EXPECT_FALSE(DM->qrCompra.Active());  // closed by the close handler
}

}  // namespace

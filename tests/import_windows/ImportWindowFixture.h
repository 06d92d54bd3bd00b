#pragma once
// Import window tests: the window tests' fresh database and answered boxes, the import windows'
// globals empty, a file dialog answered by the test, and the demo's accounts and cost centres.
#include <QAbstractItemModel>
#include <QPointer>
#include <deque>
#include <string>
#include <vector>

#include "WindowFixture.h"
#include "ui/DataGrid.h"
#include "untCentroCustoSelecao.h"
#include "untXmlImportar.h"

namespace testing_ui {

// Answers the file dialog with the given paths in turn (an empty one cancels) and keeps what
// each dialog asked, while it lives.
class FileDialogStandIn {
  public:
    FileDialogStandIn()
        : previous_(ui::SetFileDialogHandler([this](const ui::OpenFileRequest& request) {
              requests_.push_back(request);
              if (answers_.empty()) return QString();
              QString answer = answers_.front();
              answers_.pop_front();
              return answer;
          })) {}
    ~FileDialogStandIn() { ui::SetFileDialogHandler(previous_); }
    FileDialogStandIn(const FileDialogStandIn&) = delete;
    FileDialogStandIn& operator=(const FileDialogStandIn&) = delete;

    void Answer(const QString& path) { answers_.push_back(path); }
    const std::vector<ui::OpenFileRequest>& requests() const { return requests_; }

  private:
    std::deque<QString> answers_;
    std::vector<ui::OpenFileRequest> requests_;
    ui::FileDialogHandler previous_;
};

// Minimises the window and restores it, as the title bar's buttons and the task bar do. The
// offscreen platform has no task bar; the window's state changes stand in for it. True when the
// window system's show of the restore reached the window.
inline bool MinimiseAndRestore(QWidget& window) {
    struct ShowsFromTheWindowSystem : QObject {
        bool eventFilter(QObject*, QEvent* event) override {
            seen = seen || (event->type() == QEvent::Show && event->spontaneous());
            return false;
        }
        bool seen = false;
    } shows;
    window.installEventFilter(&shows);
    window.setWindowState(Qt::WindowMinimized);
    QApplication::processEvents();
    window.setWindowState(Qt::WindowNoState);
    QApplication::processEvents();
    window.removeEventFilter(&shows);
    return shows.seen;
}

}  // namespace testing_ui

inline QString Fixture(const char* name) {
    return QStringLiteral(ARDENTIA_FIXTURES "/") + QString::fromUtf8(name);
}

class ImportWindowTest : public WindowTest {
  protected:
    void SetUp() override {
        WindowTest::SetUp();
        leuXml = 0;
        frmXmlImportar = nullptr;
        frmCentroCustoSelecao = nullptr;
        AddAccount(1, "Matéria-prima", "21101");
        AddAccount(2, "Embalagens", "21301");
        AddAccount(3, "Fretes e carretos", "21402");
        AddCostCentre(1, "Empresa", 0);
        AddCostCentre(2, "Indústria", 1);
        AddCostCentre(3, "Administração", 1);
        AddCostCentre(4, "Produção", 2);
        AddCostCentre(5, "Vendas", 2);
        AddCostCentre(6, "Expedição", 3);
    }

    void AddAccount(int code, const char* description, const char* account) {
        Exec("insert into TabDes (CODIGO, DESCRI, PLCON) values (?, ?, ?)",
             {int64_t(code), std::string(description), std::string(account)});
    }
    void AddCostCentre(int code, const char* description, int level) {
        Exec("insert into CentroCusto (CCUCODIGO, CCUDESCRICAO, CCUNIVEL) values (?, ?, ?)",
             {int64_t(code), std::string(description), int64_t(level)});
    }
    void AddChosen(int code, const char* description, int level) {
        Exec("insert into TempCentroCusto (CCUCODIGO, CCUDESCRICAO, CCUNIVEL) values (?, ?, ?)",
             {int64_t(code), std::string(description), int64_t(level)});
    }
    // The descriptions of TempCentroCusto's rows, by code.
    std::vector<std::string> ChosenInTable() {
        std::vector<std::string> rows;
        dataset::Query query(DM->BcoDados, "check");
        query.SQL().Add("select ccuDescricao from TempCentroCusto order by ccuCodigo");
        query.Open();
        for (; !query.Eof(); query.Next()) {
            const std::u16string text = query.Fields(0).AsString();
            rows.push_back(QString::fromStdU16String(text).toStdString());
        }
        return rows;
    }

    // Runs the deferred deletions of released windows.
    static void FreeReleased() {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    testing_ui::FileDialogStandIn files_;
};

template <class W>
W& Child(const QWidget& window, const char* name) {
    W* widget = window.findChild<W*>(name);
    EXPECT_NE(widget, nullptr) << name;
    return *widget;
}

// The texts of one column of a grid, top to bottom.
inline std::vector<std::string> Column(const ui::DataGrid& grid, int column) {
    std::vector<std::string> texts;
    const QAbstractItemModel& model = *grid.model();
    for (int row = 0; row < model.rowCount(); ++row)
        texts.push_back(model.index(row, column).data().toString().toStdString());
    return texts;
}

#pragma once
// Stand-ins for the user in window tests: message boxes answered and recorded, modal windows
// acted upon once they are shown.
#include <QApplication>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <ostream>
#include <vector>

#include "ui/MessageBox.h"

// Readable QString values in test failures.
inline void PrintTo(const QString& text, std::ostream* out) {
    *out << '"' << text.toStdString() << '"';
}

namespace testing_ui {

// Answers every message box with `answer` and keeps what each showed, while it lives.
class MessageBoxRecorder {
  public:
    explicit MessageBoxRecorder(ui::BoxResult answer = ui::BoxResult::Ok)
        : previous_(ui::SetMessageBoxHandler([this, answer](const ui::MessageBoxRequest& r) {
              boxes_.push_back(r);
              return answer;
          })) {}
    ~MessageBoxRecorder() { ui::SetMessageBoxHandler(previous_); }
    MessageBoxRecorder(const MessageBoxRecorder&) = delete;
    MessageBoxRecorder& operator=(const MessageBoxRecorder&) = delete;

    const std::vector<ui::MessageBoxRequest>& boxes() const { return boxes_; }

  private:
    std::vector<ui::MessageBoxRequest> boxes_;
    ui::MessageBoxHandler previous_;
};

// Runs each action, in turn, on the application's modal window once one is shown (from inside
// its modal loop); each action runs once.
class ModalActions {
  public:
    using Action = std::function<void(QWidget& modal)>;

    explicit ModalActions(std::vector<Action> actions) : actions_(std::move(actions)) {
        QObject::connect(&timer_, &QTimer::timeout, [this] { Poll(); });
        timer_.start(5);
    }
    bool done() const { return next_ == actions_.size(); }

  private:
    void Poll() {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal || next_ == actions_.size() || !modal->isVisible()) return;
        actions_[next_++](*modal);
    }

    std::vector<Action> actions_;
    size_t next_ = 0;
    QTimer timer_;
};

}  // namespace testing_ui

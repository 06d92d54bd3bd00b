#pragma once
// A window shown modally: its show and close run the window's FormShow and FormClose handlers
// (the error box shows what escapes them), and Escape presses its cancel button. A window without
// one ignores Escape: a plain dialog would hide itself without closing, and a window that releases
// itself must close to be freed.
//
// A window restored from minimised is not shown anew: FormShow runs once per showing.
//
// Enter presses the focused push button; elsewhere it presses the window's default button, and
// only a window designed with one has one.
#include <QDialog>

class QAbstractButton;

namespace ui {

class ModalForm : public QDialog {
  public:
    using QDialog::QDialog;

    virtual void FormShow() {}
    virtual void FormClose() {}

  protected:
    void SetCancelButton(QAbstractButton* button) { cancelButton_ = button; }

    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

  private:
    void KeepNoDefaultButtonUnlessDesigned();

    QAbstractButton* cancelButton_ = nullptr;
};

}  // namespace ui

#pragma once
// Window lifetimes: windows other than the main window are created on demand with no parent (the
// application owns them), shown modally and release themselves when they close.
#include <QAbstractButton>
#include <QString>

#include "ui/Application.h"

class QDialog;
class QWidget;

namespace ui {

// Creates a window owned by the application and assigns it to its global.
template <class Form>
Form* CreateForm(Form*& global) {
    global = new Form();
    return global;
}

// Runs the form's handler on each click of the button (the error box shows what escapes it).
template <class Form>
void ConnectClick(QAbstractButton* button, Form* form, void (Form::*handler)()) {
    QObject::connect(button, &QAbstractButton::clicked, form,
                     [form, handler] { RunHandler([&] { (form->*handler)(); }); });
}

// Runs the window's modal loop; every other window of the application is disabled meanwhile.
void ShowModal(QDialog& window);

// Frees the window once the event that closed it has been handled completely.
void Release(QWidget& window);

// The top-level window with this object name, or null.
QWidget* FindForm(const QString& objectName);

// The end of the run: frees released windows still waiting and every window not yet freed.
void FreeForms();

}  // namespace ui

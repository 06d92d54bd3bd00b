// Qt's own dialogs speak the user's language; the application's own texts stay as designed.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QDialogButtonBox>
#include <QLabel>
#include <QMessageBox>

#include "UserStandIn.h"
#include "ui/MessageBox.h"
#include "ui/QtTranslations.h"

namespace {

using testing_ui::ModalActions;

// Only visible buttons with text are taken, and they are sorted, so the comparison ignores layout
// order and any hidden buttons the dialog holds.
QStringList ButtonTexts(const QWidget& dialog) {
    QStringList texts;
    for (const QAbstractButton* button : dialog.findChildren<QAbstractButton*>())
        if (button->isVisible() && !button->text().isEmpty()) texts << button->text();
    texts.sort();
    return texts;
}

TEST(QtTranslations, TheFileDialogSpeaksBrazilianPortugueseAndTheBoxesKeepTheirTexts) {
    // The translator is held in a local for the whole test.
    const auto translator =
        ui::InstallQtTranslations(QLocale(QLocale::Portuguese, QLocale::Brazil));
    // The actions run in the order the modal windows appear, first the file dialog and then the
    // message box. Each rejects its window, so the blocking call that opened it returns.
    ModalActions user({
        [](QWidget& dialog) {
            EXPECT_EQ(dialog.windowTitle(), "Selecione a NFE");
            const struct {
                const char* label;
                const char* text;
            } labels[] = {{"lookInLabel", "Procurar em:"},
                          {"fileNameLabel", "&Nome do arquivo:"},
                          {"fileTypeLabel", "Arquivos do tipo:"}};
            for (const auto& l : labels) {
                const auto* label = dialog.findChild<QLabel*>(l.label);
                ASSERT_NE(label, nullptr) << l.label;
                EXPECT_EQ(label->text(), QString::fromUtf8(l.text)) << l.label;
            }
            const auto* buttons = dialog.findChild<QDialogButtonBox*>("buttonBox");
            ASSERT_NE(buttons, nullptr);
            EXPECT_EQ(ButtonTexts(*buttons), (QStringList{"&Abrir", "Cancelar"}));
            static_cast<QDialog&>(dialog).reject();
        },
        [](QWidget& box) {
            // The application's own box keeps its English caption and buttons even with Qt's
            // translations installed.
            EXPECT_EQ(box.windowTitle(), "Confirm");
            EXPECT_EQ(static_cast<QMessageBox&>(box).text(), "Delete record?");
            EXPECT_EQ(ButtonTexts(box), (QStringList{"Cancel", "OK"}));
            static_cast<QDialog&>(box).reject();
        },
    });
    // A rejected file dialog gives an empty file name.
    EXPECT_TRUE(
        ui::GetOpenFileName({"Selecione a NFE", {}, "Arquivos XML (*.XML *.xml)"}).isEmpty());
    EXPECT_EQ(ui::ShowMessageBox(
                  {"Confirm", "Delete record?", ui::BoxIcon::Question, ui::BoxButtons::OkCancel}),
              ui::BoxResult::Cancel);
    // done() confirms that both modal windows appeared and were acted on.
    EXPECT_TRUE(user.done());
}

}  // namespace

/*
 * Checks how ui::Application reports failures: the full-stop rule of ErrorBoxText, the window
 * title derived from the executable name, and that an exception escaping an event handler or
 * RunHandler becomes a message box while the program keeps going. Each test that expects boxes
 * creates a MessageBoxRecorder, so the boxes are answered and recorded instead of being shown.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QWidget>
#include <stdexcept>

#include "UserStandIn.h"
#include "rtl/Exceptions.h"
#include "ui/Application.h"

namespace {

TEST(ErrorBoxText, AppendsAFullStopOnlyAfterACharacterAboveIt) {
    const struct {
        const char16_t* message;
        const char16_t* shown;
    } cases[] = {
        {u"Invalid value", u"Invalid value."},
        {u"Invalid value.", u"Invalid value."},
        {u"Tabela 12", u"Tabela 12."},
        {u"Erro!", u"Erro!"},         // '!' is below '.'
        {u"Linha -", u"Linha -"},     // '-' is below '.'
        {u"caminho/", u"caminho/."},  // '/' is above '.'
        {u"Não confere ã", u"Não confere ã."},
        {u"", u""},
    };
    // The rule compares the last character's code with '.'. "Erro!" stays unchanged because '!'
    // comes before '.', while "caminho/" and "ã" gain a full stop because they come after it. An
    // existing '.' is not doubled, and empty text stays empty.
    for (const auto& c : cases)
        EXPECT_EQ(ui::ErrorBoxText(QString::fromUtf16(c.message)), QString::fromUtf16(c.shown))
            << QString::fromUtf16(c.message).toStdString();
}

// "UI_Test" becomes "Ui_test" and "compras" keeps its lower-case first letter. The first character
// is kept as written and the rest are lowered, up to the first dot.
TEST(ApplicationTitle, IsTheFileNameCutAtItsFirstDotWithTheRestInLowerCase) {
    EXPECT_EQ(ui::ApplicationTitle("/opt/app/ARDENTIA"), "Ardentia");
    EXPECT_EQ(ui::ApplicationTitle("/opt/app/Ardentia.v2.bin"), "Ardentia");
    EXPECT_EQ(ui::ApplicationTitle("/opt/app/compras"), "compras");  // the first is kept
    EXPECT_EQ(ui::ApplicationTitle("UI_Test"), "Ui_test");
}

// A widget whose handlers fail as an event handler of the application can.
class FailingWidget : public QWidget {
  protected:
    // User raises the runtime's conversion error and User + 1 a plain standard exception, so both
    // kinds of failure are covered.
    bool event(QEvent* e) override {
        if (e->type() == QEvent::User) throw rtl::EConvertError("'x' is not a valid integer value");
        if (e->type() == QEvent::User + 1) throw std::runtime_error("Done.");
        return QWidget::event(e);
    }
};

TEST(Application, ShowsAnErrorThatEscapesAHandlerAndGoesOn) {
    testing_ui::MessageBoxRecorder boxes;
    FailingWidget widget;
    QCoreApplication::postEvent(&widget, new QEvent(QEvent::User));
    QCoreApplication::postEvent(&widget, new QEvent(QEvent::Type(QEvent::User + 1)));
    // Both posted events are delivered in one call, which checks that the first exception does not
    // stop delivery of the second.
    QCoreApplication::sendPostedEvents(&widget);

    ASSERT_EQ(boxes.boxes().size(), 2u);
    const auto& first = boxes.boxes()[0];
    // The conversion message gains a full stop, while "Done." already ends with one and is shown
    // as it is.
    EXPECT_EQ(first.text, "'x' is not a valid integer value.");
    EXPECT_EQ(first.caption, ui::ApplicationTitle(QCoreApplication::applicationFilePath()));
    EXPECT_EQ(first.icon, ui::BoxIcon::Stop);
    EXPECT_EQ(first.buttons, ui::BoxButtons::Ok);
    EXPECT_EQ(boxes.boxes()[1].text, "Done.");
}

TEST(RunHandler, SkipsTheRestOfTheHandlerAndShowsTheError) {
    testing_ui::MessageBoxRecorder boxes;
    bool rest = false;
    ui::RunHandler([&] {
        throw rtl::EListError(3);
        rest = true;
    });
    // The statement after the throw never runs.
    EXPECT_FALSE(rest);
    ASSERT_EQ(boxes.boxes().size(), 1u);
    EXPECT_EQ(boxes.boxes()[0].text, "List index out of bounds (3)");  // ')' is below '.'
}

TEST(WarningBox, IsCaptionedAtencaoWithOneOkButtonAndTheWarningIcon) {
    testing_ui::MessageBoxRecorder boxes;
    ui::WarningBox("Arquivo não encontrado.");
    ASSERT_EQ(boxes.boxes().size(), 1u);
    EXPECT_EQ(boxes.boxes()[0].caption, QString::fromUtf16(u"Atenção"));
    EXPECT_EQ(boxes.boxes()[0].text, QString::fromUtf16(u"Arquivo não encontrado."));
    EXPECT_EQ(boxes.boxes()[0].icon, ui::BoxIcon::Warning);
    EXPECT_EQ(boxes.boxes()[0].buttons, ui::BoxButtons::Ok);
}

}  // namespace

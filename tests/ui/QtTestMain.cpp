// Test entry for window tests: the application object on the offscreen platform, Brazilian
// Portuguese formats unless a test sets others.
#include <gtest/gtest.h>

#include <QLocale>

#include "ui/Application.h"

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    ui::Application app(argc, argv);
    QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Brazil));
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}

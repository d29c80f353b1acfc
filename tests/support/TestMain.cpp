// Test main: one QApplication for the whole test program, offscreen, with the program's title.
#include <QApplication>
#include <gtest/gtest.h>

// LeakSanitizer's suppressions (allocations that Qt, fontconfig and SQLite keep until exit), given
// here rather than through the environment, so that every way of starting a test program uses them.
extern "C" const char* __lsan_default_options() {
    return "suppressions=" LOTTO_SOURCE_DIR "/tests/lsan.supp";
}

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM",
            qgetenv("QT_QPA_PLATFORM").isEmpty() ? QByteArray("offscreen") : qgetenv("QT_QPA_PLATFORM"));
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Ballcaster XP 2012"));
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}

#pragma once

// Runs a test on a screen of 800x600, the smallest a user of the program has: the offscreen
// platform's screen is larger, so the test runs again in a process of its own whose offscreen
// screen is configured to that size.

#include <QCoreApplication>
#include <QFile>
#include <QGuiApplication>
#include <QProcess>
#include <QScreen>
#include <QTemporaryDir>
#include <gtest/gtest.h>

// True in the process whose screen is 800x600 (the test then goes on); elsewhere it runs the
// current test in such a process, expects it to pass, and returns false (the test ends there).
inline bool OnASmallScreen() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (screen != nullptr && screen->geometry().size() == QSize(800, 600))
        return true;
    if (qEnvironmentVariableIsSet("LOTTO_SMALL_SCREEN")) {
        ADD_FAILURE() << "the offscreen platform did not take the small screen";
        return false;
    }
    QTemporaryDir dir;
    const QString config = dir.filePath(QStringLiteral("screen.json"));
    QFile file(config);
    if (!file.open(QIODevice::WriteOnly)) {
        ADD_FAILURE() << "cannot write " << config.toStdString();
        return false;
    }
    file.write(R"({"screens": [{"name": "Small", "x": 0, "y": 0, "width": 800, "height": 600,
                   "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})");
    file.close();
    const ::testing::TestInfo* test = ::testing::UnitTest::GetInstance()->current_test_info();
    QProcess run;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen:configfile=") + config);
    environment.insert(QStringLiteral("LOTTO_SMALL_SCREEN"), QStringLiteral("1"));
    run.setProcessEnvironment(environment);
    run.setProcessChannelMode(QProcess::MergedChannels);
    run.start(QCoreApplication::applicationFilePath(),
              {QStringLiteral("--gtest_filter=%1.%2")
                   .arg(QString::fromUtf8(test->test_suite_name()), QString::fromUtf8(test->name()))});
    const bool ended = run.waitForFinished(300000);
    const QByteArray output = run.readAll();
    EXPECT_TRUE(ended && run.exitStatus() == QProcess::NormalExit && run.exitCode() == 0)
        << output.toStdString();
    EXPECT_TRUE(output.contains("[  PASSED  ] 1 test")) << output.toStdString();
    return false;
}

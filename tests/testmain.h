#pragma once
// A QtTest main for GUI tests: Qt Quick must be switched to its software renderer before the
// application object exists, exactly as the program does.
#include "player/movieplayer.h"
#include <QApplication>
#include <QTest>

#define TOBREL_GUI_TEST_MAIN(TestClass)                                                                      \
    int main(int argc, char* argv[])                                                                         \
    {                                                                                                        \
        tobrel::MoviePlayer::prepareRuntime();                                                               \
        QApplication app(argc, argv);                                                                        \
        TestClass tc;                                                                                        \
        QTEST_SET_MAIN_SOURCE_PATH                                                                           \
        return QTest::qExec(&tc, argc, argv);                                                                \
    }

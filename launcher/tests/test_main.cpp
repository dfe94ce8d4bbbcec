#include <gtest/gtest.h>

#include <QApplication>

#include "form/animation_pace.h"

// Widget tests need one application object for the whole program.
int main(int argc, char** argv) {
    QApplication application(argc, argv);
    // Animations inside timer ticks run unpaced: tests drive time themselves.
    miramu::SetAnimationFrameMs(0);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}

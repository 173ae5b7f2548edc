// SPDX-License-Identifier: GPL-3.0-or-later
// The ranking's test program: Qt's core application (for the SQL drivers)
// and GoogleTest.
#include <QCoreApplication>
#include <gtest/gtest.h>

int main(int argc, char* argv[])
{
    testing::InitGoogleTest(&argc, argv);
    QCoreApplication app(argc, argv);
    return RUN_ALL_TESTS();
}

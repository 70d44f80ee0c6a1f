#include <QCoreApplication>
#include <gtest/gtest.h>

// The programs' data modules the certificate rules open hold pictures: they need the
// application object a program has.
int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}

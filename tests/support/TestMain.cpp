#include <QCoreApplication>

#include <gtest/gtest.h>

// Every test executable's main. The application object the tests made goes before static
// destruction, as the program's own does: Qt WebEngine and the other threads end with it.
int main(int argc, char** argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    const int result = RUN_ALL_TESTS();
    delete QCoreApplication::instance();
    return result;
}

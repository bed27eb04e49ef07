#pragma once
// A shown window with the widget in a layout, and the error reports the
// platform would otherwise show in message boxes.
#include <gtest/gtest.h>

#include <QWidget>
#include <memory>
#include <string>
#include <vector>

class VnQueryBuilderWidget;

class WidgetFixture : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;
    // Delivers queued events and deferred deletions.
    static void Settle();

    std::unique_ptr<QWidget> Window;
    VnQueryBuilderWidget* Builder = nullptr;
    std::vector<std::string> Errors;
};

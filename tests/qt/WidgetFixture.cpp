/*
 * Builds a shown 800 by 600 window holding the widget in a vertical layout and collects platform
 * error reports into Errors. Teardown destroys the window, drains events and fails if any report
 * arrived.
 */
#include "WidgetFixture.h"

#include <QApplication>
#include <QVBoxLayout>

#include "platform/ui/Application.h"
#include "qt/VnQueryBuilderWidget.h"

void WidgetFixture::SetUp() {
    Application->SetErrorSink([this](const std::string& message) { Errors.push_back(message); });
    Window = std::make_unique<QWidget>();
    auto* layout = new QVBoxLayout(Window.get());
    Builder = new VnQueryBuilderWidget;
    layout->addWidget(Builder);
    Window->resize(800, 600);
    Window->show();
    Settle();
}

void WidgetFixture::TearDown() {
    Window.reset();
    Settle();
    EXPECT_TRUE(Errors.empty()) << Errors.front();
    Application->ResetErrorSink();
}

void WidgetFixture::Settle() { Application->ProcessMessages(); }

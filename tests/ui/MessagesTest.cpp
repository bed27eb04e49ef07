// Posted messages and exceptions that leave event handlers.
#include "UiFixture.h"

#include "platform/ui/StdCtrls.h"

namespace {

// Records the messages it handles; message 1025 raises, 1026 aborts.
class TReceiver : public TCustomControl {
    VN_CLASS(TReceiver, TCustomControl)

public:
    using TCustomControl::TCustomControl;
    std::vector<intptr_t> Received;

    // WM_USER records WParam and returns without reaching the inherited handler; every message it
    // does not handle goes to the base WndProc.
    void WndProc(TMessage& Message) override {
        switch (Message.Msg) {
            case WM_USER:
                Received.push_back(Message.WParam);
                return;
            case WM_USER + 1:
                throw Exception("No syntax provider!");
            case WM_USER + 2:
                Abort();
            default:
                inherited::WndProc(Message);
        }
    }
};

using Messages = UiFixture;

TEST_F(Messages, PostedMessagesArriveOnlyWhenProcessedAndInOrder) {
    // Created without an owner, so it is freed explicitly at the end.
    TReceiver* receiver = TReceiver::Create(nullptr);
    EXPECT_FALSE(receiver->HandleAllocated());
    PostMessage(receiver, WM_USER, 1);
    PostMessage(receiver, WM_USER, 2);
    // Posting created the window; nothing is delivered yet.
    EXPECT_TRUE(receiver->HandleAllocated());
    EXPECT_TRUE(receiver->Received.empty());
    Application->ProcessMessages();
    EXPECT_EQ(receiver->Received, (std::vector<intptr_t>{1, 2}));
    // SendMessage delivers at once, without ProcessMessages, and returns 0 because the handler
    // leaves Result alone.
    EXPECT_EQ(SendMessage(receiver, WM_USER, 3), 0);
    EXPECT_EQ(receiver->Received.size(), 3u);
    receiver->Free();
}

TEST_F(Messages, AMessageForADestroyedWindowIsDropped) {
    TReceiver* receiver = TReceiver::Create(Form);
    receiver->SetParent(Form);
    // This would throw if delivered, but the receiver is freed first; the posted message is
    // dropped and nothing reaches Errors.
    PostMessage(receiver, WM_USER + 1);
    receiver->Free();
    Application->ProcessMessages();
    EXPECT_TRUE(Errors.empty());
}

TEST_F(Messages, ExceptionsLeavingHandlersReachTheErrorSinkAndAbortIsSilent) {
    TReceiver* receiver = TReceiver::Create(Form);
    receiver->SetParent(Form);
    PostMessage(receiver, WM_USER + 2);
    PostMessage(receiver, WM_USER + 1);
    PostMessage(receiver, WM_USER, 7);
    Application->ProcessMessages();
    // Abort, processed first, leaves no entry; only the thrown exception's message is recorded.
    EXPECT_EQ(Errors, (std::vector<std::string>{"No syntax provider!"}));
    // The loop went on after the failing handler.
    EXPECT_EQ(receiver->Received, (std::vector<intptr_t>{7}));
}

TEST_F(Messages, ExceptionFromAClickHandlerGoesToOnExceptionWhenAssigned) {
    TButton* button = TButton::Create(Form);
    button->SetParent(Form);
    button->OnClick = [](TObject*) { throw EConvertError("'x' is not a valid integer value"); };
    TObject* reportedSender = nullptr;
    std::string reported;
    // With OnException assigned, the click exception goes to this handler with the button as
    // sender, and Errors stays empty.
    Application->OnException = [&](TObject* sender, const Exception& e) {
        reportedSender = sender;
        reported = e.Message();
    };
    Click(button, {5, 5});
    // Cleared right away, since the lambda refers to locals of this test by reference.
    Application->OnException = nullptr;
    EXPECT_EQ(reported, "'x' is not a valid integer value");
    EXPECT_EQ(reportedSender, button);
    EXPECT_TRUE(Errors.empty());
}

}  // namespace

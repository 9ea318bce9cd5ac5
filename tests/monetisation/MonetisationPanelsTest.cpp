/*
 * Drives the error panel, the age gate and the offer popup inside a running game session, which
 * the fixture's Start and Play set going and step. The first two tests tell callbacks apart by the
 * amount or word each one adds, so a missing, doubled or wrong call shows in the final value.
 * Panels take time to open and close, which is why waits stand between requests and expectations.
 * The last test replaces the session with one that draws and takes pictures.
 */
#include <gmock/gmock.h>

#include "monetisation/MonetisationAgeGate.h"
#include "monetisation/MonetisationFixture.h"
#include "monetisation/MonetisationGenericPopup.h"
#include "monetisation/MonetisationPopup.h"
#include "platform/text/Text.h"
#include "platform/ui/InputField.h"
#include "playtest/Sight.h"

namespace {

using Panels = MonetisationFixture;

bool Shows(std::string_view path) {
    return !playtest::FindVisible(path).empty();
}

TEST_F(Panels, TheErrorPanelShowsTheGameCopyOnceAndClosesOnce) {
    Start();
    const Ref<MM::MonetisationPopup> popup = _manager->MonetisationPopup;
    int closed = 0;
    popup->ShowErrorPopup("offline_error_heading", "offline_error", [&] { ++closed; });
    // A request made while a panel is up is dropped together with its callback; had this one run,
    // closed would not be 1 below.
    popup->ShowErrorPopup("offline_error_heading", "offline_error", [&] { closed += 100; });
    Play("wait 0.5");
    EXPECT_TRUE(popup->IsShowingPopup());
    EXPECT_EQ(popup->ErrorPopup->Find<Text>("Panel/TextPanelBold")->GetText(), "No connection");
    EXPECT_EQ(popup->ErrorPopup->Find<Text>("Panel/TextPanel")->GetText(),
              "Please connect to the internet and try again.");
    popup->ErrorPopup->Close();
    popup->ErrorPopup->Close();
    Play("wait 0.5");
    EXPECT_EQ(closed, 1);
    EXPECT_FALSE(popup->IsShowingPopup());

    // Closing while it appears is ignored.
    popup->ShowErrorPopup("offline_error_heading", "offline_error", [&] { ++closed; });
    // This wait has to be shorter than the panel's opening, or Close would count here and the
    // later tap would find no panel.
    Play("wait 0.1");
    popup->ErrorPopup->Close();
    Play("wait 0.5");
    EXPECT_EQ(closed, 1);
    Play("tap ErrorPanel/Panel/CloseButton\nwait 0.5");
    EXPECT_EQ(closed, 2);

    // A panel asked for as the last one closes, as the next offline advert of a run does, shows and answers.
    popup->ShowErrorPopup("offline_error_heading", "offline_error", [&] {
        ++closed;
        // Runs inside the close callback of the panel before, so the popup must already be free to
        // take a request by then. The first tap brings closed from 2 to 3, the second adds 10 and
        // makes 13.
        popup->ShowErrorPopup("offline_error_heading", "offline_error", [&] { closed += 10; });
    });
    Play("wait 0.5\ntap ErrorPanel/Panel/CloseButton\nwait 0.5");
    EXPECT_EQ(closed, 3);
    EXPECT_TRUE(popup->IsShowingPopup());
    Play("tap ErrorPanel/Panel/CloseButton\nwait 0.5");
    EXPECT_EQ(closed, 13);
    EXPECT_FALSE(popup->IsShowingPopup());
}

TEST_F(Panels, TheAgeGateAnswersByTheYearOfBirth) {
    Start();
    const Ref<MM::MonetisationAgeGate> gate = _manager->MonetisationPopup->AgeGate;
    std::string answers;
    gate->SetCallbacks([&] { answers += "close "; }, [&] { answers += "adult "; });
    gate->Show();
    Play("wait 0.1");
    EXPECT_TRUE(Shows("MonetisationAgeGate/Canvas/Panel/InputField"));
    // The gate goes on answering after an answer, so one instance takes the whole list. 2007 and
    // 1885 are the outermost years accepted, while 2008, 1884 and 2031 are turned away. Spaces and
    // a plus sign are put up with, and the last three strings hold no number and give no answer,
    // so ten inputs make seven words.
    for (const std::string year : {"2007", "2008", "1885", "1884", "2031", " 1990 ", "+1990", "abc", "", "-"})
        gate->HandleTextInputCompleted(year);
    EXPECT_EQ(answers, "adult close adult close close adult adult ");

    answers.clear();
    // The second tap, at a bare position and not on a named button, counts as a close too.
    Play("tap MonetisationAgeGate/Canvas/Panel/CloseButton\ntap 0.05 0.05\nwait 0.1");
    gate->Find<InputField>("Canvas/Panel/InputField")->SetText("1970");
    Play("tap MonetisationAgeGate/Canvas/Panel/OKButton/OKButton\nwait 0.1");
    EXPECT_EQ(answers, "close close adult ");

    _manager->MonetisationPopup->AgeGateClosed();
    Play("wait 0.1");
    // The Ref is empty once its object is gone, so the gate must be destroyed and not just hidden.
    EXPECT_FALSE(gate);
}

/// The offer popup and the age gate, drawn.
TEST_F(Panels, TheOfferAndTheAgeGateLookTheGamesPart) {
    _session.reset();
    _session.emplace(playtest::SessionOptions{
        .Runtime = {.DataFolder = _data.Location, .Seed = 1, .Locale = "en_GB"},
        .Render = true,
    });
    Play("until TitleView\nwait 2");
    _session->Allow("[MM]");
    Start();
    const Path picture = _data / "BK/MM/Images/defaultPopupImage.png";
    ASSERT_TRUE(Files::Exists(picture));
    _manager->MonetisationPopup->Load("com.brackenloft.dovoravedavoda.quillon", picture, "default_offer", {});
    Play("wait 0.5");
    // Pictures go to the folder this variable names, or to the test's data folder when it is
    // unset.
    const char* shots = std::getenv("MONETISATION_SHOTS");
    Play(fmt::format("shot {}/offer.png", shots ? shots : _data.Location.string()));
    EXPECT_EQ(_manager->MonetisationPopup->Find<Text>("Canvas/PopupPanel/PopupPanel/TextPanel")->GetText(),
              "Quillon's pack is waiting in the shop!");
    _manager->MonetisationPopup->CloseButtonClicked();
    Play("wait 0.5");
    _manager->MonetisationPopup->AgeGate->Show();
    Play(fmt::format("wait 0.2\nshot {}/agegate.png", shots ? shots : _data.Location.string()));
    _manager->MonetisationPopup->AgeGateClosed();
    _manager->MonetisationPopup->ShowErrorPopup("offline_error_heading", "offline_error", {});
    Play(fmt::format("wait 0.5\nshot {}/error.png", shots ? shots : _data.Location.string()));
}

}  // namespace

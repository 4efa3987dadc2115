/*
 * Fills the about page with the credits, the icon and three buttons, whose handlers each open an
 * address through the current application's device.
 */
#include "screens/AboutScreen.h"

#include "platform/Application.h"
#include "platform/Url.h"
#include "screens/MenuButton.h"
#include "screens/Settings.h"
#include "texts/Lang.h"

using namespace platform;

AboutScreen::AboutScreen(Handler endFunc) : SubScreen(std::move(endFunc)) {
    // The first three lines read as one sentence, and stand closer together.
    addLine("Kessvale", 112, 0);
    addLine(Lang::CreatedBy(), 56, 130);
    addLine("Quorlin", 90, 190);
    addLine(settings::Copyright, 56, 316);
    // The mail subject in `email` names 2.8 as well, so both need changing for a new version.
    addLine("Version 2.8.0", 56, 384);

    const auto icon = add<ImageView>();
    icon->setImage("i.png");
    // Half of the width that the icon leaves free goes on its left, which centres it.
    icon->setPosition({(StageWidth - MenuButton::IconSize) / 2, 470});

    addBottomButton(3, "Email Help", email);
    addBottomButton(2, "Kessvale Website", website);
    addBottomButton(1, "Quorlin on FaceBook", facebook);
}

void AboutScreen::email() {
    Application::current().device.openUrl(
        mailtoUrl(settings::SupportAddress, "Support for Kessvale 2.8 on Android"));
}

void AboutScreen::website() {
    Application::current().device.openUrl(settings::WebsiteUrl);
}

void AboutScreen::facebook() {
    Application::current().device.openUrl(settings::SocialUrl);
}

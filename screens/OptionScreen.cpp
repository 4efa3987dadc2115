/*
 * Builds the options page and switches the language while it is open. Each language button stores
 * its choice in Lang::lang and then calls langChange, which rewrites the title, the label and the
 * Resume Game button. The language buttons are static and outlive the page, so each new page gives
 * them its own handlers.
 */
#include "screens/OptionScreen.h"

#include "texts/Lang.h"

using namespace platform;

namespace {
constexpr int TitleSize = 96;
constexpr int TitleTop = 60;
constexpr int LabelSize = 64;
constexpr int LabelTop = 330;
constexpr Size ButtonSize{320, 120};
constexpr int ButtonsTop = 450;
constexpr int ButtonGap = 20;
} // namespace

OptionScreen::OptionScreen(Handler endFunc)
    : SubScreen(std::move(endFunc)), topText(addLine("", TitleSize, TitleTop)),
      diffText(addLine("", LabelSize, LabelTop)) {
    addLanguageButton(diff1, 0, "English", [this] { toEN(); });
    addLanguageButton(diff2, 1, "Español", [this] { toES(); });
    // The buttons may come from an earlier page, so their marks are set afresh from the current
    // language.
    diff1->setSelected(Lang::lang == Lang::English);
    diff2->setSelected(Lang::lang == Lang::Spanish);
    // The two lines were added empty and get their first words here.
    langChange();
}

void OptionScreen::addLanguageButton(std::shared_ptr<KeyBoardRadioButton>& button, int row, std::string label,
                                     Handler handler) {
    if (!button) {
        button = std::make_shared<KeyBoardRadioButton>();
    }
    button->setGroup("diff");
    button->setLabel(std::move(label));
    button->setBounds({(StageWidth - ButtonSize.width) / 2,
                       ButtonsTop + row * (ButtonSize.height + ButtonGap), ButtonSize.width,
                       ButtonSize.height});
    formatButton(*button);
    // This replaces the handler of the page before. In between, the button is on no display.
    button->onTap(std::move(handler));
    addChild(button);
}

void OptionScreen::toEN() {
    Lang::lang = Lang::English;
    langChange();
}

void OptionScreen::toES() {
    Lang::lang = Lang::Spanish;
    langChange();
}

void OptionScreen::langChange() {
    topText->setText("Kessvale " + Lang::Options());
    diffText->setText(Lang::Language());
    doneButton->setLabel(Lang::ResumeGame());
}

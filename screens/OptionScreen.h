#pragma once

#include "screens/SubScreen.h"

/// The options page, where the language is chosen. It is the only screen that changes its texts while it
/// is shown. Saving the choice is the controller's business.
class OptionScreen : public SubScreen {
public:
    static constexpr platform::TextFormat buttonFormat{.size = 52};

    explicit OptionScreen(platform::Handler endFunc);

    void toEN();
    void toES();
    void langChange();

    /// "English" and "Español". The first page builds them, and each later page takes them over.
    static inline std::shared_ptr<KeyBoardRadioButton> diff1;
    static inline std::shared_ptr<KeyBoardRadioButton> diff2;

    const std::shared_ptr<platform::TextField> topText;
    const std::shared_ptr<platform::TextField> diffText;

private:
    static void formatButton(KeyBoardRadioButton& rb) { rb.setTextFormat(buttonFormat); }

    void addLanguageButton(std::shared_ptr<KeyBoardRadioButton>& button, int row, std::string label,
                           platform::Handler handler);
};

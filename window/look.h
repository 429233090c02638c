// The one look of the window: Qt's classic Windows style, whose frames carry
// their caption in the top edge of the border, and one small sans-serif dialog
// font (Liberation Sans, 11 pixels) for every caption and text, sized so that
// each caption fits the stored heights and widths of its control.
#pragma once

#include <thread>

class QApplication;

namespace kirvalo {

void applyWindowLook(QApplication &application);

// Reads the system's font configuration on a thread of its own, from its
// construction on: reading it takes milliseconds, which main() spends
// connecting to the display meanwhile, and the window needs it for its first
// caption. A no-op where Qt finds its fonts without fontconfig.
class FontConfigurationReading
{
public:
    FontConfigurationReading();
    ~FontConfigurationReading() { wait(); }
    FontConfigurationReading(const FontConfigurationReading &) = delete;
    FontConfigurationReading &operator=(const FontConfigurationReading &) = delete;

    // Returns once the configuration has been read.
    void wait()
    {
        if (m_reader.joinable())
            m_reader.join();
    }

private:
    std::thread m_reader;
};

} // namespace kirvalo

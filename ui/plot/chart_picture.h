#pragma once
// Charts as picture files (BMP, PNG, SVG, PDF), drawn by the chart painter without a window.
#include <QByteArray>
#include <QImage>
#include <QSize>
#include <functional>
#include <optional>
#include <string>

#include "common/chart.h"
#include "common/text_file.h"

namespace ui::plot {

using suite::Picture_Format_Of;
using suite::PictureFormat;

// The chart drawn into an opaque image of `size` pixels.
QImage Chart_Image(const suite::Chart& chart, const QSize& size,
                   const std::optional<suite::ChartExtent>& zoom = std::nullopt);

// The bytes of a picture file of the chart; SVG and PDF are laid out like a `size` image.
QByteArray Chart_Picture(const suite::Chart& chart, PictureFormat format, const QSize& size,
                         const std::optional<suite::ChartExtent>& zoom = std::nullopt);

// Writes the picture atomically (an existing file survives a failure). False when the format is
// unknown or the file could not be written.
bool Save_Chart_Picture(const suite::Chart& chart, const std::string& path, const QSize& size,
                        const std::optional<suite::ChartExtent>& zoom = std::nullopt,
                        const suite::WriteFaults* faults = nullptr);

// Runs `work` where fonts and images are usable: inside the program's Qt application, or
// inside an offscreen one made for the call when the program has none (command-line tools).
void With_Gui_Application(const std::function<void()>& work);

}  // namespace ui::plot

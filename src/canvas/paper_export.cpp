/*
 * Redraws drawing records on sheets measured in millimetres and writes them as SVG or PDF. The two
 * public writers choose scale and paper and gather them in a PageContent; SvgOf or PdfOf then
 * prepares a device whose painter works in millimetres, and PaintPage puts the heading, the
 * drawing and the scale mark on it. The bytes are completed in memory before ReplaceFile gets
 * them, so an error thrown while laying out a page leaves the target file untouched.
 */
#include "canvas/paper_export.h"

#include <QBuffer>
#include <QFontMetricsF>
#include <QPageLayout>
#include <QPdfWriter>
#include <QSvgGenerator>
#include <algorithm>
#include <functional>

#include "canvas/painter_canvas.h"
#include "model/drawing_model.h"
#include "model/file_io.h"
#include "model/shared_state.h"

namespace epure {
namespace {

constexpr double kThinLine = 0.25;  // millimetres
constexpr double kThickLine = 0.5;
constexpr int kPdfDpi = 1200;
constexpr double kMillimetresPerInch = 25.4;
constexpr int kSvgDotsPerMillimetre = 10;
constexpr double kScaleMarkHeight = 4;  // millimetres
constexpr double kHeadingHeight = 4;
constexpr double kHeadingGap = 5;  // between the heading and the drawing
// Headings wrap at the width inside the border of an A4 portrait sheet.
constexpr double kHeadingWidth = 210 - 2 * kPaperBorder;
// Text is drawn at this many units to its height, then scaled to millimetres.
constexpr int kTextUnits = 100;
constexpr const char* kPaperFont = "DejaVu Sans";

// The model's pens on paper: widths in millimetres whatever the scale, and
// in black alone the condition thick and everything else thin.
class PaperCanvas : public PainterCanvas {
 public:
  // `millimetresPerPixel` must be the scale already set on `painter`, or the line widths come out
  // wrong.
  PaperCanvas(QPainter& painter, double millimetresPerPixel, bool mono, Colour condition)
      : PainterCanvas(painter),
        millimetresPerPixel_(millimetresPerPixel),
        mono_(mono),
        condition_(condition) {}

 protected:
  QPen MakePen(Colour colour, int width, PenStyle style) const override {
    QPen pen = PainterCanvas::MakePen(colour, width, style);
    const double line = mono_ && colour == condition_ ? kThickLine : kThinLine;
    // The painter's scale multiplies the width again, so dividing by it here leaves millimetres on
    // the sheet. At 0.5 mm per pixel a thin line of width 1 is 0.25 / 0.5 = 0.5 units, which
    // prints as 0.25 mm. The model's own width stays as a multiplier.
    pen.setWidthF(line * std::max(width, 1) / millimetresPerPixel_);
    if (mono_) pen.setColor(Qt::black);
    return pen;
  }
  QColor InkColour(Colour colour) const override { return mono_ ? QColor(Qt::black) : ToQColor(colour); }

 private:
  double millimetresPerPixel_;
  bool mono_;
  Colour condition_;
};

// A refused element is left off the paper, as the redraw leaves it off the screen.
class SilentErrors : public ErrorSink {
 public:
  void ShowError(int) override {}
};

// Both measuring and painting use this font, so HeadingHeight and PaperText wrap a heading at the
// same words.
QFont PaperFont() {
  QFont font(QString::fromUtf8(kPaperFont));
  font.setPixelSize(kTextUnits);
  return font;
}

// The painter's units are millimetres of the sheet.
void PaintDrawing(QPainter& painter, const DrawingRecord& drawing, const PixelArea& area,
                  const PaperOptions& options, QPointF topLeft) {
  // The redraw works on a state and a record local to this call; the caller's drawing is only
  // read.
  SharedState state;
  state.AutomaticMode = true;  // no task number on paper
  DrawingRecord redrawn = EmptyDrawing();
  SilentErrors errors;
  const double mm = MillimetresPerPixel(options.scale);
  painter.save();
  // QPainter applies the last transform first: a point is shifted by the area's corner, scaled,
  // then moved to `topLeft`. With area.left = 100 and 0.5 mm per pixel, column 120 lands 10 mm
  // right of `topLeft`. The clip is set after these steps because its rectangle is in drawing
  // pixels.
  painter.translate(topLeft);
  painter.scale(mm, mm);
  painter.translate(-area.left, -area.top);
  painter.setClipRect(QRect(area.left, area.top, area.width(), area.height()));
  PaperCanvas canvas(painter, mm, options.mono, state.ConditionColour);
  DrawingModel model(state, redrawn, canvas, errors);
  model.RedrawDrawing(drawing, {});
  painter.restore();
}

// Text `height` millimetres high in `box` (millimetres), wrapped at its width.
void PaperText(QPainter& painter, const QRectF& box, double height, const QString& text, int flags) {
  // Millimetres per text unit: a height of 4 gives 0.04, so a box 100 mm wide becomes 2500 units
  // wide for the wrapping.
  const double unit = height / kTextUnits;
  painter.save();
  painter.translate(box.topLeft());
  painter.scale(unit, unit);
  painter.setFont(PaperFont());
  painter.setPen(Qt::black);
  painter.drawText(QRectF(0, 0, box.width() / unit, box.height() / unit), flags, text);
  painter.restore();
}

// Height in millimetres that the heading takes from the page, the gap below it included; no lines
// take nothing, not even the gap. Trimming drops the final line break, which would otherwise count
// as one more line.
double HeadingHeight(const std::vector<std::string>& lines) {
  if (lines.empty()) return 0;
  QString text;
  for (const std::string& line : lines) text += QString::fromStdString(line) + QLatin1Char('\n');
  const double unit = kHeadingHeight / kTextUnits;
  const QRectF box =
      QFontMetricsF(PaperFont())
          .boundingRect(QRectF(0, 0, kHeadingWidth / unit, 1e6), Qt::TextWordWrap, text.trimmed());
  return box.height() * unit + kHeadingGap;
}

// `drawing` is borrowed: the record it points to must live until the page is painted.
struct PageContent {
  Paper paper;
  PixelArea area;
  PaperOptions options;
  std::vector<std::string> heading;
  double headingHeight = 0;
  const DrawingRecord* drawing = nullptr;
};

// The heading keeps the width it was measured at even on a wider sheet; wrapping it at the sheet's
// own width would no longer match `headingHeight`, which also sets where the drawing starts.
void PaintPage(QPainter& painter, const PageContent& page) {
  const QRectF inside(kPaperBorder, kPaperBorder, page.paper.width - 2 * kPaperBorder,
                      page.paper.height - 2 * kPaperBorder);
  if (!page.heading.empty()) {
    QString text;
    for (const std::string& line : page.heading) text += QString::fromStdString(line) + QLatin1Char('\n');
    PaperText(painter, QRectF(inside.topLeft(), QSizeF(kHeadingWidth, page.headingHeight)), kHeadingHeight,
              text.trimmed(), Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap);
  }
  PaintDrawing(painter, *page.drawing, page.area, page.options,
               inside.topLeft() + QPointF(0, page.headingHeight));
  PaperText(painter, inside, kScaleMarkHeight, QString::fromStdString(ScaleMark(page.options.scale)),
            Qt::AlignRight | Qt::AlignBottom);
}

// Margins are zero because PaintPage keeps the border itself, counting from the sheet's corner. A
// name other than A3 means A4.
QPageLayout LayoutOf(const Paper& paper) {
  const QPageSize size(paper.name == std::string("A3") ? QPageSize::A3 : QPageSize::A4);
  return QPageLayout(size, paper.landscape ? QPageLayout::Landscape : QPageLayout::Portrait, QMarginsF());
}

// Needs at least one page, since the first one sets the layout before painting begins.
QByteArray PdfOf(const std::vector<PageContent>& pages) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  QPdfWriter writer(&buffer);
  writer.setResolution(kPdfDpi);
  writer.setCreator(QStringLiteral("epure-tasks"));
  writer.setPageLayout(LayoutOf(pages.front().paper));
  QPainter painter;
  for (std::size_t i = 0; i < pages.size(); ++i) {
    if (i == 0) {
      painter.begin(&writer);
    } else {
      // The layout must change before newPage, as it applies to the page being started.
      writer.setPageLayout(LayoutOf(pages[i].paper));
      writer.newPage();
    }
    painter.save();
    // 1200 / 25.4 is about 47.24 dots. The save and restore around each page keep this scale from
    // multiplying with that of the page before.
    const double dotsPerMillimetre = kPdfDpi / kMillimetresPerInch;
    painter.scale(dotsPerMillimetre, dotsPerMillimetre);
    PaintPage(painter, pages[i]);
    painter.restore();
  }
  painter.end();
  return bytes;
}

QByteArray SvgOf(const PageContent& page) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  QSvgGenerator svg;
  svg.setOutputDevice(&buffer);
  // 10 dots per millimetre are 254 dots per inch, so an A4 sheet of 210 mm is 2100 dots wide and
  // still measures 210 mm. The view box below, in millimetres, makes a separate painter scale
  // unnecessary.
  svg.setResolution(qRound(kSvgDotsPerMillimetre * kMillimetresPerInch));
  svg.setSize(QSize(qRound(page.paper.width * kSvgDotsPerMillimetre),
                    qRound(page.paper.height * kSvgDotsPerMillimetre)));
  svg.setViewBox(QRectF(0, 0, page.paper.width, page.paper.height));
  QPainter painter(&svg);
  PaintPage(painter, page);
  painter.end();
  return bytes;
}

void WriteWhole(const std::filesystem::path& file, const QByteArray& bytes) {
  ReplaceFile(file, reinterpret_cast<const std::uint8_t*>(bytes.constData()),
              static_cast<std::size_t>(bytes.size()));
}

}  // namespace

// Only the last extension counts. A file called just ".pdf" has none by the rules of
// std::filesystem and gives no format.
std::optional<PaperFormat> PaperFormatOf(const std::filesystem::path& file) {
  const QString extension = QString::fromStdString(file.extension().string()).toLower();
  if (extension == QLatin1String(".svg")) return PaperFormat::kSvg;
  if (extension == QLatin1String(".pdf")) return PaperFormat::kPdf;
  return std::nullopt;
}

std::string ScaleMark(PaperScale scale) { return "М " + ScaleText(scale); }

void ExportDrawing(const DrawingRecord& drawing, const std::filesystem::path& file,
                   const PaperOptions& options) {
  const std::optional<PaperFormat> format = PaperFormatOf(file);
  if (!format)
    throw PaperError("Файл " + PathText(file) + ": чертёж пишется только в SVG или PDF (.svg, .pdf).");
  PageContent page{{}, UsedArea(drawing), options, {}, 0, &drawing};
  const std::optional<Paper> paper = PaperFor(page.area, options.scale);
  if (!paper) {
    // Serves the error text alone: the export is not retried at this scale.
    const std::optional<PaperScale> fits = LargestScaleThatFits(page.area, options.scale);
    throw PaperError(
        "Чертёж для " + PathText(file) + " не помещается на лист A3 в масштабе " + ScaleText(options.scale) +
        (fits ? "; он помещается в масштабе " + ScaleText(*fits) + " (--scale " + ScaleText(*fits) + ")."
              : " и ни в каком из масштабов 2:1, 1:1, 1:2."));
  }
  page.paper = *paper;
  WriteWhole(file, *format == PaperFormat::kSvg ? SvgOf(page) : PdfOf({page}));
}

void WriteTaskSheets(const std::vector<TaskSheet>& sheets, const std::filesystem::path& file) {
  if (sheets.empty()) throw PaperError("Файл " + PathText(file) + ": в хранилище нет ни одной задачи.");
  std::vector<PageContent> pages;
  for (const TaskSheet& sheet : sheets) {
    // Keeps a pointer into `sheets`, which outlives the pages. The heading is measured first
    // because its height takes room from the drawing when scale and paper are chosen.
    PageContent page{
        {}, UsedArea(sheet.drawing), {}, sheet.heading, HeadingHeight(sheet.heading), &sheet.drawing};
    // Unlike ExportDrawing, a sheet that fits nowhere is not refused: it falls back to 1:2 on a
    // landscape A3 of 420 x 297 mm.
    page.options.scale =
        LargestScaleThatFits(page.area, PaperScale::k1to1, page.headingHeight).value_or(PaperScale::k1to2);
    page.paper =
        PaperFor(page.area, page.options.scale, page.headingHeight).value_or(Paper{"A3", 420, 297, true});
    pages.push_back(page);
  }
  WriteWhole(file, PdfOf(pages));
}

}  // namespace epure

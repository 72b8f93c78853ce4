#pragma once
// The link-line tools: an invisible vertical link line or horizontal line
// through a chosen point, crossed with a line or a circle of the drawing;
// the crossings become new point projections. Each direction has a one-row
// menu that asks for a line or a circle and opens the matching tool; closing
// a tool brings its menu back.
#include "tools/control_line.h"
#include "tools/tool_pictures.h"

namespace epure {

// What a key typed in a link-line menu chooses.
enum class LinkMenuChoice { kNone, kLine, kCircle };
LinkMenuChoice LinkMenuChoiceFor(char32_t key);

// The menus' texts.
extern const std::string_view kVerticalMenuLabel;
extern const std::string_view kHorizontalMenuLabel;

// The vertical link line or the horizontal line crossed with a line.
class LinkCrossLineTool : public Tool {
 public:
  LinkCrossLineTool(const ToolServices& services, bool vertical);

  const std::vector<StepSpec>& Steps() const override;
  void Close() override;

 protected:
  void OnEnter(const std::string& text) override;
  void OnNameAccepted(const std::string& name) override;
  bool NameIsFrontal() const override { return frontal_; }

 private:
  void Build(const std::string& name);

  bool vertical_;
  FoundPoint point_;
  int pointPlane_ = 0;
  FoundPoint a_;
  FoundPoint b_;
  bool frontal_ = false;
};

// The vertical link line or the horizontal line crossed with a circle.
class LinkCrossCircleTool : public Tool {
 public:
  LinkCrossCircleTool(const ToolServices& services, bool vertical);

  const std::vector<StepSpec>& Steps() const override;
  void Close() override;

 protected:
  void OnEnter(const std::string& text) override;
  void OnNameAccepted(const std::string& name) override;
  bool NameIsFrontal() const override { return frontal_; }

 private:
  void Build(const std::string& secondName);

  bool vertical_;
  FoundPoint point_;
  FoundCircle circle_;
  bool frontal_ = false;
  std::string firstName_;
};

class VerticalCrossTool : public LinkCrossLineTool {
 public:
  explicit VerticalCrossTool(const ToolServices& services) : LinkCrossLineTool(services, true) {}
};
class HorizontalCrossTool : public LinkCrossLineTool {
 public:
  explicit HorizontalCrossTool(const ToolServices& services) : LinkCrossLineTool(services, false) {}
};
class VerticalCrossCircleTool : public LinkCrossCircleTool {
 public:
  explicit VerticalCrossCircleTool(const ToolServices& services) : LinkCrossCircleTool(services, true) {}
};
class HorizontalCrossCircleTool : public LinkCrossCircleTool {
 public:
  explicit HorizontalCrossCircleTool(const ToolServices& services) : LinkCrossCircleTool(services, false) {}
};

// The four tools' control-line and help pictures; those of the crossings with
// a line also give the link-line menus (rows 6 and 7) their palette buttons.
extern const ToolPictures kVerticalCrossToolPictures;
extern const ToolPictures kVerticalCrossCircleToolPictures;
extern const ToolPictures kHorizontalCrossToolPictures;
extern const ToolPictures kHorizontalCrossCircleToolPictures;

}  // namespace epure

#pragma once
// The control-line windows of the point, line, circle, segment and
// line-at-angle tools: the generic window with each tool's title, picture
// and field place.
#include "ui/tools/control_line_window.h"

namespace epure {

class TPIXEL_FORM : public ControlLineWindow {
  Q_OBJECT
 public:
  explicit TPIXEL_FORM(AppContext& context);
};

class TLINE_FORM : public ControlLineWindow {
  Q_OBJECT
 public:
  explicit TLINE_FORM(AppContext& context);
};

class TCIRCLE_FORM : public ControlLineWindow {
  Q_OBJECT
 public:
  explicit TCIRCLE_FORM(AppContext& context);
};

class TOTREZOK_FORM : public ControlLineWindow {
  Q_OBJECT
 public:
  explicit TOTREZOK_FORM(AppContext& context);
};

class TCORNERLINE_FORM : public ControlLineWindow {
  Q_OBJECT
 public:
  explicit TCORNERLINE_FORM(AppContext& context);
};

}  // namespace epure

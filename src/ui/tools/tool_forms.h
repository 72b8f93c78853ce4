#pragma once
// The control-line windows of the construction tools: the generic window
// with each tool's title, picture and field place.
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

class TPARALEL_FORM : public ControlLineWindow {
  Q_OBJECT
 public:
  explicit TPARALEL_FORM(AppContext& context);
};

class TPERPENDICULAR_FORM : public ControlLineWindow {
  Q_OBJECT
 public:
  explicit TPERPENDICULAR_FORM(AppContext& context);
};

class TVERTICALCROSS_FORM : public ControlLineWindow {
  Q_OBJECT
 public:
  explicit TVERTICALCROSS_FORM(AppContext& context);
};

class TVERTICALCROSSCIRCLE_FORM : public ControlLineWindow {
  Q_OBJECT
 public:
  explicit TVERTICALCROSSCIRCLE_FORM(AppContext& context);
};

class TGORIZONTCROSS_FORM : public ControlLineWindow {
  Q_OBJECT
 public:
  explicit TGORIZONTCROSS_FORM(AppContext& context);
};

class TGORIZONTCROSSCIRCLE_FORM : public ControlLineWindow {
  Q_OBJECT
 public:
  explicit TGORIZONTCROSSCIRCLE_FORM(AppContext& context);
};

}  // namespace epure

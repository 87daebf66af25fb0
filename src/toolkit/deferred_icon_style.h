#pragma once
// The application's style: the platform's own, except that the icons a menu
// bar reads for its overflow button when it is made are read when the button
// is first drawn. Reading them makes Qt load every image-format plugin, a
// tenth of a first start, and a menu bar of two menus never overflows.

#include <QProxyStyle>

namespace tolmek::toolkit {

class DeferredIconStyle : public QProxyStyle {
  Q_OBJECT

 public:
  QIcon standardIcon(StandardPixmap icon, const QStyleOption* option = nullptr,
                     const QWidget* widget = nullptr) const override;
};

}  // namespace tolmek::toolkit

#pragma once
// A sink that passes every call on to another; derive from it to look at or
// change one kind of call and leave the rest as they are.

#include "paint_sink.h"

namespace tolmek {

class ForwardingSink : public PaintSink {
 public:
  explicit ForwardingSink(PaintSink& target) : target_(target) {}

  int Width() const override { return target_.Width(); }
  int Height() const override { return target_.Height(); }
  void FillRect(std::int64_t left, std::int64_t top, std::int64_t right, std::int64_t bottom,
                Colour colour) override {
    target_.FillRect(left, top, right, bottom, colour);
  }
  void Polygon(std::span<const CanvasPoint> corners, Colour fillColour, Colour penColour,
               int penWidth) override {
    target_.Polygon(corners, fillColour, penColour, penWidth);
  }

 private:
  PaintSink& target_;
};

}  // namespace tolmek

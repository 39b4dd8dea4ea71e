// The frame buffer every program draws into: opaque pixels, 0xAARRGGBB.
// Its pixels are its own, or memory it borrows from whoever shows them (a
// window surface), so that a frame is drawn where it is shown and presenting
// copies nothing. A copy of a frame buffer always owns its pixels.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace platform {

// A rectangle of screen pixels: from (x, y), w across and h down.
struct ScreenRect {
  int x = 0, y = 0, w = 0, h = 0;
  bool Empty() const { return w <= 0 || h <= 0; }
  bool Contains(const ScreenRect& r) const { return r.x >= x && r.y >= y && r.x + r.w <= x + w && r.y + r.h <= y + h; }
};

// Pixels are reached by row (Row, At) in either representation; the alpha
// byte is always 0xff.
struct FrameBuffer {
  int width = 0;
  int height = 0;

  FrameBuffer() = default;
  FrameBuffer(const FrameBuffer& other) : width(other.width), height(other.height), pixels_(other.Pixels()) {}
  FrameBuffer& operator=(const FrameBuffer& other) {
    if (this == &other) return *this;
    pixels_ = other.Pixels();
    width = other.width;
    height = other.height;
    borrowed_ = nullptr;
    return *this;
  }
  FrameBuffer(FrameBuffer&&) = default;
  FrameBuffer& operator=(FrameBuffer&&) = default;

  // Own black pixels of the given size.
  void Resize(int w, int h) {
    borrowed_ = nullptr;
    width = w;
    height = h;
    pixels_.assign(static_cast<std::size_t>(w) * h, 0xff000000u);
    DrawnAll();
  }
  // Own pixels of the given size: `packed`, w x h of them row by row from the top.
  void Assign(int w, int h, std::vector<std::uint32_t> packed) {
    borrowed_ = nullptr;
    width = w;
    height = h;
    pixels_ = std::move(packed);
    DrawnAll();
  }

  // Draws from now on into `memory` (width x height pixels, `stride` pixels
  // from one row to the next), which must outlive the borrowing; the picture
  // drawn so far goes along.
  void Borrow(std::uint32_t* memory, int stride) {
    for (int y = 0; y < height; ++y) std::copy_n(Row(y), width, memory + static_cast<std::ptrdiff_t>(y) * stride);
    borrowed_ = memory;
    stride_ = stride;
    pixels_.clear();
    pixels_.shrink_to_fit();
    DrawnAll();
  }
  // As Resize, in borrowed memory.
  void BorrowBlack(std::uint32_t* memory, int w, int h, int stride) {
    width = w;
    height = h;
    pixels_.clear();
    pixels_.shrink_to_fit();
    borrowed_ = memory;
    stride_ = stride;
    for (int y = 0; y < height; ++y) std::fill_n(Row(y), width, 0xff000000u);
    DrawnAll();
  }
  // Back to pixels of its own, keeping the picture; the borrowed memory may then go.
  void Own() {
    if (!borrowed_) return;
    pixels_ = Pixels();
    borrowed_ = nullptr;
  }
  bool Borrowed() const { return borrowed_ != nullptr; }
  // How many pixels it holds in memory of its own: none while it borrows.
  std::size_t OwnPixels() const { return pixels_.size(); }

  // What has been drawn since the last TakeDrawn, as one rectangle that
  // holds every pixel written (and perhaps a few more): the part of the
  // frame a present has to send. Every writer of pixels reports here.
  void Drawn(int x0, int y0, int x1, int y1) {
    x0 = std::max(x0, 0);
    y0 = std::max(y0, 0);
    x1 = std::min(x1, width);
    y1 = std::min(y1, height);
    if (x0 >= x1 || y0 >= y1) return;
    if (drawn_x0_ >= drawn_x1_) {
      drawn_x0_ = x0, drawn_y0_ = y0, drawn_x1_ = x1, drawn_y1_ = y1;
      return;
    }
    drawn_x0_ = std::min(drawn_x0_, x0);
    drawn_y0_ = std::min(drawn_y0_, y0);
    drawn_x1_ = std::max(drawn_x1_, x1);
    drawn_y1_ = std::max(drawn_y1_, y1);
  }
  void DrawnAll() { Drawn(0, 0, width, height); }
  // Whether anything was drawn since the last TakeDrawn: if not, the frame
  // still holds the picture last presented.
  bool HasDrawn() const { return drawn_x0_ < drawn_x1_; }
  ScreenRect TakeDrawn() {
    const ScreenRect drawn{drawn_x0_, drawn_y0_, drawn_x1_ - drawn_x0_, drawn_y1_ - drawn_y0_};
    drawn_x0_ = drawn_y0_ = drawn_x1_ = drawn_y1_ = 0;
    return drawn;
  }

  std::uint32_t At(int x, int y) const { return Row(y)[x]; }
  std::uint32_t* Row(int y) { return Base() + static_cast<std::ptrdiff_t>(y) * Stride(); }
  const std::uint32_t* Row(int y) const { return const_cast<FrameBuffer*>(this)->Row(y); }
  int Stride() const { return borrowed_ ? stride_ : width; }  // pixels from one row to the next
  // A copy of every pixel, row by row from the top with no gap between rows.
  std::vector<std::uint32_t> Pixels() const {
    if (!borrowed_) return pixels_;
    std::vector<std::uint32_t> rows(static_cast<std::size_t>(width) * height);
    for (int y = 0; y < height; ++y) std::copy_n(Row(y), width, rows.data() + static_cast<std::ptrdiff_t>(y) * width);
    return rows;
  }

 private:
  std::uint32_t* Base() { return borrowed_ ? borrowed_ : pixels_.data(); }

  std::vector<std::uint32_t> pixels_;  // its own, row by row from the top; empty while it borrows

  std::uint32_t* borrowed_ = nullptr;
  int stride_ = 0;
  int drawn_x0_ = 0, drawn_y0_ = 0, drawn_x1_ = 0, drawn_y1_ = 0;  // empty when x0 >= x1
};

}  // namespace platform

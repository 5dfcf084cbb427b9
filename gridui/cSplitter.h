#pragma once

#include <cstdint>
#include <functional>

class SplitterHost;

// Shares a container between two panels beside (orientation 2) or above one another
// (orientation 1), split by a bar the user drags. The owner forwards the bar's mouse events and
// the container's resizes. The bar keeps within the panels' minimum and maximum sizes (panel 1's
// minimum wins); with FullDrag off a dotted bar follows the pointer and the panels move at the end.
class cSplitter {
public:
    // Raised before a drag begins; set cancel to keep the layout as it is.
    std::function<void(float& x, float& y, bool& cancel)> Split;

    bool FullDrag() const { return fullDrag_; }
    void SetFullDrag(bool fullDrag);
    int32_t Orientation() const { return orientation_; }
    void SetOrientation(int32_t orientation);
    // The first panel's share in percent, 0 to 100; another value raises 380.
    float Proportion();
    void SetProportion(float percent);
    int32_t position() const { return position_; }
    void Setposition(int32_t position);
    bool KeepProportion() const { return keepProportion_; }
    void SetKeepProportion(bool keep) { keepProportion_ = keep; }
    int32_t SplitterSize() const { return splitterSize_; }
    // A negative size raises 380.
    void SetSplitterSize(int32_t size);
    // Panels 1 and 2; another number raises 9. 0 or less is no limit.
    int32_t MinimumSize(int panel) const;
    void SetMinimumSize(int panel, int32_t size);
    int32_t MaximumSize(int panel) const;
    void SetMaximumSize(int panel, int32_t size);

    // The window holding the container and panels (not owned); the splitter lays them out.
    void Bind(SplitterHost* host);
    void MouseDown(int16_t button, int16_t shift, float x, float y);
    void MouseMove(int16_t button, int16_t shift, float x, float y);
    void MouseUp(int16_t button, int16_t shift, float x, float y);
    void Resize();

    bool Dragging() const { return dragging_; }

private:
    int32_t extent() const;
    void clampPosition();
    void updateProportion();
    void movePanels();
    void drawDragBar();
    int32_t pointerPosition() const;

    bool keepProportion_ = false;
    float proportion_ = 0.5f;
    int32_t position_ = 128;
    int32_t splitterSize_ = 4;
    int32_t minimumSize_[2] = {8, 8};
    int32_t maximumSize_[2] = {-1, -1};
    bool fullDrag_ = true;
    bool dragging_ = false;
    int32_t dragStartX_ = 0, dragStartY_ = 0;
    int32_t dragStartPosition_ = 0;
    int32_t orientation_ = 1;
    SplitterHost* host_ = nullptr;
};

#pragma once

// CDC: a device context. Drawing code speaks logical units; the mapping mode
// set on the device context turns them into device pixels.

class QPainter;

class CDC {
public:
    explicit CDC(QPainter* painter = nullptr)
        : m_painter(painter)
    {
    }
    virtual ~CDC() = default;

    bool IsPrinting() const { return m_printing; }
    void SetPrinting(bool printing) { m_printing = printing; }
    QPainter* Painter() const { return m_painter; }

private:
    QPainter* m_painter;
    bool m_printing { false };
};

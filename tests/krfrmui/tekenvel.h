// A white bitmap in a memory device context to draw on; its pixels read back.
#pragma once

#include <mfc/afxgdi.h>

struct Tekenvel
{
    Tekenvel(int w, int h)
    {
        dc.CreateCompatibleDC(nullptr);
        bitmap.CreateBitmap(w, h, 1, 32, nullptr);
        old = dc.SelectObject(&bitmap);
        RECT rc{0, 0, w, h};
        dc.FillSolidRect(&rc, RGB(255, 255, 255));
    }
    ~Tekenvel() { dc.SelectObject(old); }
    Tekenvel(const Tekenvel&) = delete;
    Tekenvel& operator=(const Tekenvel&) = delete;
    bool Wit(int x, int y) const { return dc.GetPixel(x, y) == RGB(255, 255, 255); }
    // the number of pixels drawn on in the w x h corner
    int Getekend(int w, int h) const
    {
        int n = 0;
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                n += Wit(x, y) ? 0 : 1;
        return n;
    }
    CDC dc;
    CBitmap bitmap;
    CBitmap* old = nullptr;
};

// Device contexts and object handles: selection, deletion while selected, stale handles
// and stock objects.
#include "core/device.h"
#include "core/gdi/graphics.h"
#include "gdi_fixture.h"

namespace handheld::testing {
namespace {

TEST_F(GdiTest, SelectObjectReturnsWhatItReplacesPerKind) {
  HDC dc = CreateCompatibleDC(nullptr);
  HBITMAP first = CreateCompatibleBitmap(dc, 2, 2);
  HBITMAP second = CreateCompatibleBitmap(dc, 2, 2);
  HBRUSH brush = CreateSolidBrush(RGB(1, 2, 3));
  HPEN pen = CreatePen(PS_SOLID, 1, RGB(4, 5, 6));
  // The DC's initial bitmap is kept so that it can be put back at the end, which in turn must
  // return the second bitmap.
  HGDIOBJ defaultBitmap = SelectObject(dc, first);
  EXPECT_NE(defaultBitmap, nullptr);
  EXPECT_EQ(SelectObject(dc, second), first);
  // A new DC starts with the stock white brush, black pen and system font, so the first selection
  // of each kind returns that stock object.
  EXPECT_EQ(SelectObject(dc, brush), GetStockObject(WHITE_BRUSH));
  EXPECT_EQ(SelectObject(dc, pen), GetStockObject(BLACK_PEN));
  EXPECT_EQ(SelectObject(dc, GetStockObject(SYSTEM_FONT)), GetStockObject(SYSTEM_FONT));
  EXPECT_EQ(SelectObject(dc, defaultBitmap), second);
  // A window's device context draws on the screen: no bitmap goes into it.
  EXPECT_EQ(SelectObject(GetDC(nullptr), first), nullptr);
  // An unknown handle is refused with null, whether it stands in the object's place or the DC's.
  EXPECT_EQ(SelectObject(dc, reinterpret_cast<HGDIOBJ>(0x77)), nullptr);
  EXPECT_EQ(SelectObject(reinterpret_cast<HDC>(0x77), brush), nullptr);
}

TEST_F(GdiTest, DeletingASelectedBitmapKeepsItUsableThroughItsDeviceContext) {
  // The puzzle deletes its theme pictures before the memory DCs that hold them.
  HDC sheet = Indexed({"ABCD"});
  // Indexed returns only the DC, so the bitmap's handle is fetched by swapping a 1 x 1 bitmap in.
  // The next line puts the picture back, so that it really is selected when it is deleted.
  HGDIOBJ bitmap = SelectObject(sheet, CreateCompatibleBitmap(sheet, 1, 1));
  SelectObject(sheet, bitmap);
  // Deletion succeeds and retires the handle, but the pixels must live on while the DC holds them,
  // as the blit below shows.
  EXPECT_TRUE(DeleteObject(bitmap));
  HDC canvas = Canvas(4, 1);
  EXPECT_TRUE(BitBlt(canvas, 0, 0, 4, 1, sheet, 0, 0, SRCCOPY));
  EXPECT_EQ(Read(canvas, 4, 1), Art{"ABCD"});
  // The handle itself is gone.
  EXPECT_FALSE(DeleteObject(bitmap));
  EXPECT_EQ(SelectObject(canvas, bitmap), nullptr);
  EXPECT_TRUE(DeleteDC(sheet));
  EXPECT_FALSE(DeleteDC(sheet));
}

TEST_F(GdiTest, StockObjectsSurviveDeletionAndDcHandlesAreNotObjectHandles) {
  HGDIOBJ white = GetStockObject(WHITE_BRUSH);
  // Deleting a stock object reports success but removes nothing, so the same handle comes back
  // afterwards.
  EXPECT_TRUE(DeleteObject(white));
  EXPECT_EQ(GetStockObject(WHITE_BRUSH), white);
  HDC canvas = Canvas(2, 1);
  RECT r{0, 0, 1, 1};
  EXPECT_EQ(FillRect(canvas, &r, GetStockObject(BLACK_BRUSH)), 1);
  // A hollow brush still reports success. The pixel must stay black from the fill before it, and
  // the second pixel stays '.' because the rectangle's right edge is exclusive.
  EXPECT_EQ(FillRect(canvas, &r, GetStockObject(NULL_BRUSH)), 1);  // hollow: nothing
  EXPECT_EQ(Read(canvas, 2, 1), Art{"#."});
  EXPECT_EQ(GetStockObject(-1), nullptr);
  EXPECT_EQ(GetStockObject(99), nullptr);
  EXPECT_FALSE(DeleteObject(reinterpret_cast<HGDIOBJ>(canvas)));
  EXPECT_EQ(ReleaseDC(nullptr, canvas), 0);  // memory DCs are deleted, not released
}

TEST_F(GdiTest, NothingIsLeftAfterEveryHandleIsDeleted) {
  auto& g = device().graphics();
  // Counts are compared with this starting point and not with zero, because stock objects and the
  // device itself may already hold some.
  std::size_t objects = g.objects().LiveCount();
  std::size_t dcs = g.dcs().LiveCount();
  HDC dc = CreateCompatibleDC(nullptr);
  HBITMAP bitmap = CreateCompatibleBitmap(dc, 8, 8);
  HGDIOBJ old = SelectObject(dc, bitmap);
  HBRUSH brush = CreateSolidBrush(RGB(1, 1, 1));
  HDC window = GetDC(nullptr);
  // Putting the old bitmap back releases the new one from the DC before either is deleted.
  SelectObject(dc, old);
  DeleteDC(dc);
  DeleteObject(bitmap);
  DeleteObject(brush);
  ReleaseDC(nullptr, window);
  EXPECT_EQ(g.objects().LiveCount(), objects);
  EXPECT_EQ(g.dcs().LiveCount(), dcs);
}

}  // namespace
}  // namespace handheld::testing

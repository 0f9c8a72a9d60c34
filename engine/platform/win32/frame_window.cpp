/*
 * Makes a plain Win32 window that shows a fixed-size frame of 32-bit pixels scaled into its client
 * area with black bars, and turns its key, mouse and focus messages into the callbacks of
 * WindowEvents. The constructor passes the object as the creation parameter. The static procedure
 * stores it in the window's user data and forwards messages to handle, which clears it on
 * WM_DESTROY. present copies the caller's pixels into m_frame and paints at once, and WM_PAINT
 * repaints from that copy. The caller drives messages itself through handleMessages and
 * waitForMessages, as there is no blocking loop.
 */
#include "engine/platform/win32/frame_window.h"

#include "engine/platform/win32/wide_text.h"

#include <windowsx.h>

#include <algorithm>

namespace vornik::engine::win32 {

namespace {

constexpr wchar_t kWindowClass[] = L"VornikGameWindow";
// The frame is drawn round the clip's window, not over it.
constexpr DWORD kStyle = WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN;

void RegisterWindowClass(WNDPROC procedure)
{
    WNDCLASSEXW windowClass{};
    windowClass.cbSize = sizeof windowClass;
    windowClass.lpfnWndProc = procedure;
    windowClass.hInstance = GetModuleHandleW(nullptr);
    windowClass.hCursor = LoadCursorW(nullptr, reinterpret_cast<LPCWSTR>(IDC_ARROW));
    windowClass.lpszClassName = kWindowClass;
    // A second window of the same program finds the class there already, which is as good.
    RegisterClassExW(&windowClass);
}

// It must run right after the failing call, since GetLastError reads the thread's latest error.
// The system allocates the text and it is freed here, and its trailing line ends and spaces are
// cut so that it fits into one line.
std::string LastErrorText()
{
    wchar_t *text = nullptr;
    FormatMessageW(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
                   nullptr, GetLastError(), 0, reinterpret_cast<wchar_t *>(&text), 0, nullptr);
    std::string result = text != nullptr ? Utf8OfWide(text) : std::string();
    LocalFree(text);
    while (!result.empty() && (result.back() == '\n' || result.back() == '\r' || result.back() == ' '))
        result.pop_back();
    return result;
}

// The window's outer rectangle for a client area of the size, in the middle of the desktop's work area.
RECT CentredWindow(int clientWidth, int clientHeight)
{
    // AdjustWindowRectEx grows the rectangle by the border and title bar of kStyle, so the client
    // area comes out at exactly the frame's size.
    RECT outer{0, 0, clientWidth, clientHeight};
    AdjustWindowRectEx(&outer, kStyle, FALSE, 0);
    RECT work{};
    SystemParametersInfoW(SPI_GETWORKAREA, 0, &work, 0);
    const int width = outer.right - outer.left;
    const int height = outer.bottom - outer.top;
    // A window larger than the work area gets a margin of zero and starts at the area's left or
    // top edge, not off screen.
    const int left = work.left + std::max(0L, (work.right - work.left - width) / 2);
    const int top = work.top + std::max(0L, (work.bottom - work.top - height) / 2);
    return RECT{left, top, left + width, top + height};
}

} // namespace

RECT FrameAreaIn(int windowWidth, int windowHeight, int frameWidth, int frameHeight)
{
    // Any zero or negative size gives an empty rectangle, which also keeps the divisions below
    // from dividing by zero.
    if (windowWidth <= 0 || windowHeight <= 0 || frameWidth <= 0 || frameHeight <= 0)
        return RECT{0, 0, 0, 0};
    // The frame first fills the height, and if that is too wide it fills the width instead, with
    // the products taken in 64 bits. For example, a 1000x600 window and a 640x480 frame give a
    // width of 600*640/480 = 800, which fits, so the area runs from 100,0 to 900,600.
    int width = int(std::int64_t(windowHeight) * frameWidth / frameHeight);
    int height = windowHeight;
    if (width > windowWidth) {
        width = windowWidth;
        height = int(std::int64_t(windowWidth) * frameHeight / frameWidth);
    }
    const int left = (windowWidth - width) / 2;
    const int top = (windowHeight - height) / 2;
    return RECT{left, top, left + width, top + height};
}

// m_frame starts as opaque black pixels, one for each frame pixel, so a paint before the first
// present shows black.
FrameWindow::FrameWindow(const std::string &title, int frameWidth, int frameHeight, WindowEvents events)
    : m_events(std::move(events)), m_frameWidth(frameWidth), m_frameHeight(frameHeight),
      m_frame(std::size_t(frameWidth) * std::size_t(frameHeight), 0xff000000u)
{
    RegisterWindowClass(&FrameWindow::procedure);
    const RECT place = CentredWindow(frameWidth, frameHeight);
    // Passing this as the creation parameter lets the procedure find the object from WM_NCCREATE
    // on, while CreateWindowExW is still running.
    m_window = CreateWindowExW(0, kWindowClass, WideOf(title).c_str(), kStyle, place.left, place.top,
                               place.right - place.left, place.bottom - place.top, nullptr, nullptr,
                               GetModuleHandleW(nullptr), this);
    // On failure the object stays closed: isOpen is false and failure holds the system's reason.
    if (m_window == nullptr) {
        m_failure = LastErrorText();
        return;
    }
    ShowWindow(m_window, SW_SHOWNORMAL);
    SetForegroundWindow(m_window);
    SetFocus(m_window);
}

FrameWindow::~FrameWindow()
{
    close();
}

// DestroyWindow sends WM_DESTROY, whose handler sets m_window to null, so a second close, or the
// destructor after a close, does nothing.
void FrameWindow::close()
{
    if (m_window != nullptr)
        DestroyWindow(m_window);
}

LRESULT CALLBACK FrameWindow::procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    // WM_NCCREATE arrives before CreateWindowExW returns, and storing the pointer then lets later
    // messages find the object.
    if (message == WM_NCCREATE) {
        const auto *creation = reinterpret_cast<const CREATESTRUCTW *>(lParam);
        SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(creation->lpCreateParams));
    }
    auto *self = reinterpret_cast<FrameWindow *>(GetWindowLongPtrW(window, GWLP_USERDATA));
    // Until CreateWindowExW has returned and set m_window, and once WM_DESTROY has cleared the
    // user data, messages go to the default procedure.
    if (self == nullptr || self->m_window == nullptr)
        return DefWindowProcW(window, message, wParam, lParam);
    return self->handle(message, wParam, lParam);
}

LRESULT FrameWindow::handle(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_KEYDOWN:
    case WM_SYSKEYDOWN:
        // Bit 30 tells a key held down and repeating from a new press.
        if (m_events.keyPressed)
            m_events.keyPressed(unsigned(wParam), (lParam & (1L << 30)) != 0);
        // Alt and F10 would otherwise wait for a menu the game does not have.
        return 0;
    case WM_KEYUP:
    case WM_SYSKEYUP:
        if (m_events.keyReleased)
            m_events.keyReleased(unsigned(wParam));
        return 0;
    // Alt with a character is kept from the default procedure too, as the Alt key messages are
    // above.
    case WM_SYSCHAR:
        return 0;
    // Any button clicks, as in the Linux window.
    case WM_LBUTTONDOWN:
    case WM_RBUTTONDOWN:
    case WM_MBUTTONDOWN: {
        // The click is moved into the frame's area and scaled by the frame's width over the shown
        // width, rounding to the nearest pixel, and one scale serves both axes because the area
        // keeps the frame's shape. For example, a 640-wide frame shown 800 wide at left 100 turns
        // a click at x 500 into 400*0.8 = 320. Clicks on the bars give points outside the frame,
        // and an empty area sends none.
        const RECT area = frameArea();
        const int shownWidth = area.right - area.left;
        if (shownWidth > 0 && m_events.clicked) {
            const double scale = double(m_frameWidth) / shownWidth;
            m_events.clicked(int((GET_X_LPARAM(lParam) - area.left) * scale + 0.5),
                             int((GET_Y_LPARAM(lParam) - area.top) * scale + 0.5));
        }
        return 0;
    }
    case WM_MOUSEMOVE:
        if (m_events.pointerMoved)
            m_events.pointerMoved(GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam));
        return 0;
    case WM_KILLFOCUS:
        if (m_events.focusLost)
            m_events.focusLost();
        return 0;
    case WM_ERASEBKGND:
        // The frame and its bars cover the whole client area.
        return 1;
    case WM_PAINT: {
        PAINTSTRUCT paintState;
        const HDC context = BeginPaint(m_window, &paintState);
        paint(context);
        EndPaint(m_window, &paintState);
        return 0;
    }
    // Clearing the user data and m_window makes isOpen false and sends any later message for this
    // handle to the default procedure.
    case WM_DESTROY:
        SetWindowLongPtrW(m_window, GWLP_USERDATA, 0);
        m_window = nullptr;
        return 0;
    default:
        return DefWindowProcW(m_window, message, wParam, lParam);
    }
}

RECT FrameWindow::frameArea() const
{
    RECT client{};
    GetClientRect(m_window, &client);
    return FrameAreaIn(client.right - client.left, client.bottom - client.top, m_frameWidth, m_frameHeight);
}

POINT FrameWindow::middleOnScreen() const
{
    RECT client{};
    GetClientRect(m_window, &client);
    POINT middle{(client.right - client.left) / 2, (client.bottom - client.top) / 2};
    ClientToScreen(m_window, &middle);
    return middle;
}

void FrameWindow::present(const std::uint32_t *pixels, int width, int height)
{
    // A closed window or a frame of another size is ignored. Otherwise the caller's buffer must
    // hold width times height pixels, since exactly that many are copied.
    if (m_window == nullptr || width != m_frameWidth || height != m_frameHeight)
        return;
    std::copy(pixels, pixels + m_frame.size(), m_frame.begin());
    // It paints at once through a device context of its own, not through WM_PAINT, so each frame
    // shows as soon as it is given.
    const HDC context = GetDC(m_window);
    paint(context);
    ReleaseDC(m_window, context);
}

void FrameWindow::paint(HDC context) const
{
    RECT client{};
    GetClientRect(m_window, &client);
    const RECT area = frameArea();
    const HBRUSH black = static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH));
    // The bars: above and below the frame, and left and right of it.
    const RECT bars[] = {{client.left, client.top, client.right, area.top},
                         {client.left, area.bottom, client.right, client.bottom},
                         {client.left, area.top, area.left, area.bottom},
                         {area.right, area.top, client.right, area.bottom}};
    // Bars of zero width or height, such as the side bars when the frame fills the width, are not
    // filled.
    for (const RECT &bar : bars)
        if (bar.right > bar.left && bar.bottom > bar.top)
            FillRect(context, &bar, black);
    BITMAPINFO format{};
    format.bmiHeader.biSize = sizeof format.bmiHeader;
    format.bmiHeader.biWidth = m_frameWidth;
    // A negative height: the top row comes first, as the game draws it.
    format.bmiHeader.biHeight = -m_frameHeight;
    format.bmiHeader.biPlanes = 1;
    format.bmiHeader.biBitCount = 32;
    // With 32 bits and BI_RGB each pixel is read as blue, green, red and an unused byte in memory
    // order, which is 0xAARRGGBB as a little-endian number; its alpha is ignored.
    format.bmiHeader.biCompression = BI_RGB;
    const int shownWidth = area.right - area.left;
    const int shownHeight = area.bottom - area.top;
    // Smooth scaling, as the Linux window shows it; one to one it changes nothing.
    SetStretchBltMode(context, shownWidth == m_frameWidth && shownHeight == m_frameHeight ? COLORONCOLOR : HALFTONE);
    // HALFTONE needs the brush origin set after the mode is chosen.
    SetBrushOrgEx(context, 0, 0, nullptr);
    StretchDIBits(context, area.left, area.top, shownWidth, shownHeight, 0, 0, m_frameWidth, m_frameHeight,
                  m_frame.data(), &format, DIB_RGB_COLORS, SRCCOPY);
}

void FrameWindow::handleMessages()
{
    MSG message;
    // The null window filter takes the messages of every window of this thread, and PeekMessageW
    // returns at once when none is left.
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
}

void FrameWindow::waitForMessages(int milliseconds) const
{
    // A zero or negative wait, when the frame ran late, returns at once; otherwise the wait ends
    // on any new input or message, or when the time is up.
    if (milliseconds > 0)
        MsgWaitForMultipleObjects(0, nullptr, FALSE, DWORD(milliseconds), QS_ALLINPUT);
}

} // namespace vornik::engine::win32

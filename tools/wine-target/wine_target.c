/* quillane-wine-target: a Win32 practice window for running under Wine. It logs the keyboard,
 * mouse, focus and activation messages it receives as JSON lines, paints solid rectangles on
 * request, and can draw its client area through OpenGL (with --gl) as games do; Wine then shows
 * the client area through a child X window of its own.
 *
 *   quillane-wine-target.exe --title T --log FILE [--commands FILE] [--paint X,Y,W,H,RRGGBB]...
 *                            [--size WxH] [--pos X,Y] [--gl] [--mousemove]
 *
 * The command file is read from where the last read stopped, every 20 ms; each line is one of
 *   paint X Y W H RRGGBB | clear | title TEXT | quit
 */

#define WIN32_LEAN_AND_MEAN
#include <GL/gl.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <windows.h>

#define MAX_RECTS 64
#define POLL_TIMER 1

struct paint_rect {
    int x, y, w, h;
    COLORREF colour;
};

static struct {
    FILE* log;
    wchar_t commands_path[MAX_PATH];
    long long commands_offset;
    char pending[1024];
    size_t pending_len;
    struct paint_rect rects[MAX_RECTS];
    int rect_count;
    BOOL gl;
    BOOL log_moves;
    HWND main;
    HDC gl_dc;
    HGLRC gl_context;
    LARGE_INTEGER start, frequency;
} app;

static double elapsed_ms(void) {
    LARGE_INTEGER now;
    QueryPerformanceCounter(&now);
    return (double)(now.QuadPart - app.start.QuadPart) * 1000.0 / (double)app.frequency.QuadPart;
}

/* Unix paths from the command line name files outside the prefix; Wine maps them to DOS names. */
static BOOL to_windows_path(const char* in, wchar_t* out, size_t out_len) {
    typedef WCHAR*(CDECL * dos_name_fn)(const char*);
    if (in[0] == '/') {
        HMODULE kernel = GetModuleHandleA("kernel32.dll");
        dos_name_fn dos_name =
            kernel ? (dos_name_fn)(void*)GetProcAddress(kernel, "wine_get_dos_file_name") : NULL;
        if (dos_name) {
            WCHAR* name = dos_name(in);
            if (name) {
                BOOL fits = wcslen(name) < out_len;
                if (fits) wcscpy(out, name);
                HeapFree(GetProcessHeap(), 0, name);
                return fits;
            }
        }
    }
    return MultiByteToWideChar(CP_UTF8, 0, in, -1, out, (int)out_len) > 0;
}

static const char* message_name(UINT msg) {
    switch (msg) {
        case WM_KEYDOWN:
            return "WM_KEYDOWN";
        case WM_KEYUP:
            return "WM_KEYUP";
        case WM_SYSKEYDOWN:
            return "WM_SYSKEYDOWN";
        case WM_SYSKEYUP:
            return "WM_SYSKEYUP";
        case WM_CHAR:
            return "WM_CHAR";
        case WM_SYSCHAR:
            return "WM_SYSCHAR";
        case WM_LBUTTONDOWN:
            return "WM_LBUTTONDOWN";
        case WM_LBUTTONUP:
            return "WM_LBUTTONUP";
        case WM_RBUTTONDOWN:
            return "WM_RBUTTONDOWN";
        case WM_RBUTTONUP:
            return "WM_RBUTTONUP";
        case WM_MBUTTONDOWN:
            return "WM_MBUTTONDOWN";
        case WM_MBUTTONUP:
            return "WM_MBUTTONUP";
        case WM_MOUSEMOVE:
            return "WM_MOUSEMOVE";
        case WM_SETFOCUS:
            return "WM_SETFOCUS";
        case WM_KILLFOCUS:
            return "WM_KILLFOCUS";
        case WM_ACTIVATE:
            return "WM_ACTIVATE";
        default:
            return NULL;
    }
}

static void log_line(const char* body) {
    if (!app.log) return;
    fprintf(app.log, "{\"t\":%.3f,%s}\n", elapsed_ms(), body);
    fflush(app.log);
}

static void log_message(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
    const char* name = message_name(msg);
    char line[512];
    int n;

    if (!name || (msg == WM_MOUSEMOVE && !app.log_moves)) return;
    n = snprintf(line, sizeof line, "\"msg\":\"%s\",\"hwnd\":\"0x%llx\",\"wParam\":%llu,\"lParam\":%lld",
                 name, (unsigned long long)(ULONG_PTR)hwnd, (unsigned long long)wp, (long long)(LONG)lp);

    if (msg >= WM_KEYFIRST && msg <= WM_KEYLAST) {
        DWORD bits = (DWORD)lp;
        if (msg == WM_CHAR || msg == WM_SYSCHAR)
            n += snprintf(line + n, sizeof line - n, ",\"char\":%u", (unsigned)wp);
        else
            n += snprintf(line + n, sizeof line - n, ",\"vk\":%u", (unsigned)wp);
        snprintf(
            line + n, sizeof line - n,
            ",\"repeat\":%u,\"scan\":%u,\"extended\":%u,\"context\":%u,\"previous\":%u,\"transition\":%u",
            (unsigned)(bits & 0xffff), (unsigned)((bits >> 16) & 0xff), (unsigned)((bits >> 24) & 1),
            (unsigned)((bits >> 29) & 1), (unsigned)((bits >> 30) & 1), (unsigned)((bits >> 31) & 1));
    } else if (msg >= WM_MOUSEFIRST && msg <= WM_MBUTTONUP) {
        snprintf(line + n, sizeof line - n, ",\"x\":%d,\"y\":%d,\"keys\":%u", (short)LOWORD(lp),
                 (short)HIWORD(lp), (unsigned)wp);
    } else if (msg == WM_SETFOCUS || msg == WM_KILLFOCUS) {
        snprintf(line + n, sizeof line - n, ",\"other\":\"0x%llx\"", (unsigned long long)wp);
    } else if (msg == WM_ACTIVATE) {
        static const char* states[] = {"WA_INACTIVE", "WA_ACTIVE", "WA_CLICKACTIVE"};
        unsigned state = LOWORD(wp);
        snprintf(line + n, sizeof line - n, ",\"state\":\"%s\",\"minimized\":%u,\"other\":\"0x%llx\"",
                 state < 3 ? states[state] : "?", (unsigned)HIWORD(wp), (unsigned long long)lp);
    }
    log_line(line);
}

static BOOL add_rect(int x, int y, int w, int h, unsigned long rgb) {
    if (w <= 0 || h <= 0 || w > 20000 || h > 20000 || rgb > 0xffffff || app.rect_count == MAX_RECTS)
        return FALSE;
    app.rects[app.rect_count].x = x;
    app.rects[app.rect_count].y = y;
    app.rects[app.rect_count].w = w;
    app.rects[app.rect_count].h = h;
    app.rects[app.rect_count].colour = RGB((rgb >> 16) & 0xff, (rgb >> 8) & 0xff, rgb & 0xff);
    app.rect_count++;
    return TRUE;
}

static void draw_gl(void) {
    RECT client;
    int i;

    GetClientRect(app.main, &client);
    glViewport(0, 0, client.right, client.bottom);
    glDisable(GL_SCISSOR_TEST);
    glClearColor(1.0f, 1.0f, 1.0f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT);
    glEnable(GL_SCISSOR_TEST);
    for (i = 0; i < app.rect_count; i++) {
        const struct paint_rect* r = &app.rects[i];
        /* GL counts rows from the bottom. */
        glScissor(r->x, client.bottom - r->y - r->h, r->w, r->h);
        glClearColor(GetRValue(r->colour) / 255.0f, GetGValue(r->colour) / 255.0f,
                     GetBValue(r->colour) / 255.0f, 1.0f);
        glClear(GL_COLOR_BUFFER_BIT);
    }
    glFinish();
    SwapBuffers(app.gl_dc);
}

static void draw_gdi(HWND hwnd, HDC dc) {
    RECT client;
    int i;

    GetClientRect(hwnd, &client);
    FillRect(dc, &client, (HBRUSH)GetStockObject(WHITE_BRUSH));
    for (i = 0; i < app.rect_count; i++) {
        const struct paint_rect* r = &app.rects[i];
        RECT area = {r->x, r->y, r->x + r->w, r->y + r->h};
        HBRUSH brush = CreateSolidBrush(r->colour);
        FillRect(dc, &area, brush);
        DeleteObject(brush);
    }
}

static void redraw(void) {
    if (app.gl) {
        draw_gl();
    } else {
        InvalidateRect(app.main, NULL, FALSE);
        UpdateWindow(app.main);
    }
    GdiFlush();
}

static void run_command(char* line) {
    int x, y, w, h;
    unsigned long rgb;
    char tail;
    size_t len = strlen(line);

    while (len && (line[len - 1] == '\r' || line[len - 1] == ' ')) line[--len] = 0;
    if (!strncmp(line, "paint ", 6)) {
        if (sscanf(line + 6, "%d %d %d %d %lx %c", &x, &y, &w, &h, &rgb, &tail) != 5 ||
            !add_rect(x, y, w, h, rgb)) {
            log_line("\"msg\":\"error\",\"text\":\"paint needs X Y W H RRGGBB\"");
            return;
        }
        redraw();
    } else if (!strcmp(line, "clear")) {
        app.rect_count = 0;
        redraw();
    } else if (!strncmp(line, "title ", 6)) {
        wchar_t title[256];
        if (MultiByteToWideChar(CP_UTF8, 0, line + 6, -1, title, 256)) SetWindowTextW(app.main, title);
    } else if (!strcmp(line, "quit")) {
        PostMessageW(app.main, WM_CLOSE, 0, 0);
    } else if (len) {
        log_line("\"msg\":\"error\",\"text\":\"unknown command\"");
        return;
    } else {
        return;
    }
    {
        /* The answer tells a driving test that the effect is on the screen. */
        char done[160];
        snprintf(done, sizeof done, "\"msg\":\"done\",\"command\":\"%.*s\"", (int)strcspn(line, " \"\\"),
                 line);
        log_line(done);
    }
}

static void poll_commands(void) {
    HANDLE file;
    char buffer[4096];
    DWORD got = 0;
    LARGE_INTEGER at;
    DWORD i;

    if (!app.commands_path[0]) return;
    file = CreateFileW(app.commands_path, GENERIC_READ,
                       FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, NULL, OPEN_EXISTING, 0, NULL);
    if (file == INVALID_HANDLE_VALUE) return;
    at.QuadPart = app.commands_offset;
    if (SetFilePointerEx(file, at, NULL, FILE_BEGIN) && ReadFile(file, buffer, sizeof buffer, &got, NULL)) {
        app.commands_offset += got;
    }
    CloseHandle(file);
    for (i = 0; i < got; i++) {
        if (buffer[i] == '\n') {
            app.pending[app.pending_len] = 0;
            run_command(app.pending);
            app.pending_len = 0;
        } else if (app.pending_len + 1 < sizeof app.pending) {
            app.pending[app.pending_len++] = buffer[i];
        }
    }
}

static LRESULT CALLBACK main_proc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
    log_message(hwnd, msg, wp, lp);
    switch (msg) {
        case WM_PAINT: {
            PAINTSTRUCT ps;
            HDC dc = BeginPaint(hwnd, &ps);
            if (!app.gl)
                draw_gdi(hwnd, dc);
            else if (app.gl_context)
                draw_gl();
            EndPaint(hwnd, &ps);
            return 0;
        }
        case WM_ERASEBKGND:
            return 1;
        case WM_TIMER:
            if (wp == POLL_TIMER) poll_commands();
            return 0;
        case WM_DESTROY:
            PostQuitMessage(0);
            return 0;
    }
    return DefWindowProcW(hwnd, msg, wp, lp);
}

static BOOL start_gl(void) {
    PIXELFORMATDESCRIPTOR pfd;
    int format;

    memset(&pfd, 0, sizeof pfd);
    pfd.nSize = sizeof pfd;
    pfd.nVersion = 1;
    pfd.dwFlags = PFD_DRAW_TO_WINDOW | PFD_SUPPORT_OPENGL | PFD_DOUBLEBUFFER;
    pfd.iPixelType = PFD_TYPE_RGBA;
    pfd.cColorBits = 24;
    pfd.iLayerType = PFD_MAIN_PLANE;

    app.gl_dc = GetDC(app.main);
    format = ChoosePixelFormat(app.gl_dc, &pfd);
    if (!format || !SetPixelFormat(app.gl_dc, format, &pfd)) return FALSE;
    app.gl_context = wglCreateContext(app.gl_dc);
    if (!app.gl_context || !wglMakeCurrent(app.gl_dc, app.gl_context)) return FALSE;
    return TRUE;
}

static int usage(void) {
    fprintf(
        stderr,
        "usage: quillane-wine-target.exe --title T --log FILE [--commands FILE] [--paint X,Y,W,H,RRGGBB]...\n"
        "                                [--size WxH] [--pos X,Y] [--gl] [--mousemove]\n");
    return 2;
}

int main(int argc, char** argv) {
    const char* title = "Quillane Wine Target";
    int width = 400, height = 300, left = CW_USEDEFAULT, top = CW_USEDEFAULT;
    wchar_t path[MAX_PATH], wtitle[256];
    WNDCLASSW wc;
    MSG m;
    RECT frame;
    char ready[256];
    int i;

    QueryPerformanceFrequency(&app.frequency);
    QueryPerformanceCounter(&app.start);
    for (i = 1; i < argc; i++) {
        const char* a = argv[i];
        const char* v = i + 1 < argc ? argv[i + 1] : NULL;
        if (!strcmp(a, "--mousemove")) {
            app.log_moves = TRUE;
            continue;
        }
        if (!strcmp(a, "--gl")) {
            app.gl = TRUE;
            continue;
        }
        if (!v) return usage();
        i++;
        if (!strcmp(a, "--title")) {
            title = v;
        } else if (!strcmp(a, "--log")) {
            if (!to_windows_path(v, path, MAX_PATH) || !(app.log = _wfopen(path, L"wb"))) {
                fprintf(stderr, "cannot open log %s\n", v);
                return 1;
            }
        } else if (!strcmp(a, "--commands")) {
            if (!to_windows_path(v, app.commands_path, MAX_PATH)) return usage();
        } else if (!strcmp(a, "--paint")) {
            int x, y, w, h;
            unsigned long rgb;
            if (sscanf(v, "%d,%d,%d,%d,%lx", &x, &y, &w, &h, &rgb) != 5 || !add_rect(x, y, w, h, rgb))
                return usage();
        } else if (!strcmp(a, "--size")) {
            if (sscanf(v, "%dx%d", &width, &height) != 2 || width <= 0 || height <= 0) return usage();
        } else if (!strcmp(a, "--pos")) {
            if (sscanf(v, "%d,%d", &left, &top) != 2) return usage();
        } else {
            return usage();
        }
    }
    if (!app.log) return usage();

    memset(&wc, 0, sizeof wc);
    wc.style = CS_OWNDC;
    wc.lpfnWndProc = main_proc;
    wc.hInstance = GetModuleHandleW(NULL);
    wc.hCursor = LoadCursorW(NULL, (LPCWSTR)IDC_ARROW);
    wc.lpszClassName = L"QuillaneWineTarget";
    RegisterClassW(&wc);

    frame.left = 0;
    frame.top = 0;
    frame.right = width;
    frame.bottom = height;
    AdjustWindowRect(&frame, WS_OVERLAPPEDWINDOW, FALSE);
    MultiByteToWideChar(CP_UTF8, 0, title, -1, wtitle, 256);
    app.main =
        CreateWindowW(L"QuillaneWineTarget", wtitle, WS_OVERLAPPEDWINDOW, left, top, frame.right - frame.left,
                      frame.bottom - frame.top, NULL, NULL, wc.hInstance, NULL);
    if (!app.main) return 1;
    /* A top-level window without child windows: Wine gives its GL drawable a child X window. */
    if (app.gl && !start_gl()) {
        log_line("\"msg\":\"error\",\"text\":\"OpenGL setup failed\"");
        return 1;
    }

    ShowWindow(app.main, SW_SHOWNORMAL);
    UpdateWindow(app.main);
    redraw();
    SetTimer(app.main, POLL_TIMER, 20, NULL);
    snprintf(ready, sizeof ready, "\"msg\":\"ready\",\"hwnd\":\"0x%llx\",\"gl\":%s,\"pid\":%lu",
             (unsigned long long)(ULONG_PTR)app.main, app.gl ? "true" : "false",
             (unsigned long)GetCurrentProcessId());
    log_line(ready);

    while (GetMessageW(&m, NULL, 0, 0) > 0) {
        TranslateMessage(&m);
        DispatchMessageW(&m);
    }
    if (app.gl_context) {
        wglMakeCurrent(NULL, NULL);
        wglDeleteContext(app.gl_context);
    }
    log_line("\"msg\":\"exit\"");
    fclose(app.log);
    return 0;
}

// view/requesters.cpp: alert and the file requesters, as modal dialogs built of faces.
//
// Each dialog is a window face of our own, made here from the standard face, shown in a
// window that is not in the screen face's pane and run by a nested pump until the user
// answers (run_modal): only the dialog takes input meanwhile, other windows still paint.
// The dialog's faces have no feels or actions: the window layer hands their clicks and
// keys to the dialog object (ModalDialog). Without a display nothing is shown: alert
// returns at once and a requester answers as if cancelled.

#include "core/context.h"
#include "core/series.h"
#include "natives/convert.h"
#include "ports/file_names.h"
#include "text/mold.h"
#include "view/events.h"
#include "view/face_font.h"
#include "view/face_words.h"
#include "view/view_natives.h"
#include "view/windows.h"
#include "view/x11_display.h"

#include <X11/X.h>
#include <algorithm>
#include <cctype>
#include <dirent.h>
#include <fnmatch.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace kelpo {

namespace {

// ---- faces ---------------------------------------------------------------------------

const Value* global_object(const char* name)
{
    // Only an object value counts. A missing global, or a global of the name holding another type,
    // gives null.
    const Value* value = context_find(global_context, name);
    return value && value->type == TypeId::Object ? value : nullptr;
}

Value clone_of(const char* prototype_name)
{
    // When the prototype is missing or not an object, a null parent context is passed instead.
    const Value* prototype = global_object(prototype_name);
    return make_object_from(prototype ? prototype->context : nullptr, make_block());
}

Value make_font(int size, bool bold, const char* align, uint8_t shade)
{
    // Each font field is set on the clone. The colour is the grey [shade] in all three channels,
    // fully opaque, and the vertical alignment is always middle.
    Value font = clone_of("font");
    Context* context = font.context;
    context_set(context, "name", make_string("Arial"));
    context_set(context, "size", make_integer(size));
    context_set(context, "style", bold ? make_word(TypeId::Word, "bold") : make_none());
    context_set(context, "color", make_tuple(shade, shade, shade, 255));
    context_set(context, "align", make_word(TypeId::Word, align));
    context_set(context, "valign", make_word(TypeId::Word, "middle"));
    context_set(context, "offset", make_pair(0, 0));
    context_set(context, "shadow", make_none());
    return font;
}

Value make_para(bool wrap)
{
    Value para = clone_of("para");
    // Origin and margin are both 4x2. These 4+2+2 pixels are what MessageDialog adds to its height
    // cap.
    context_set(para.context, "origin", make_pair(4, 2));
    context_set(para.context, "margin", make_pair(4, 2));
    context_set(para.context, "wrap?", make_logic(wrap));
    return para;
}

// A face of the dialog: the standard face with these fields and nothing shared.
Value make_dialog_face(const char* style, int x, int y, int width, int height,
    const std::string& text, const Value& color)
{
    // Every field the window layer reads is set on the clone, including feel and action as none.
    // The dialog's faces can therefore react only through the dialog object.
    Value face = clone_of("face");
    Context* context = face.context;
    context_set(context, face_words::style, style ? make_word(TypeId::Word, style) : make_none());
    context_set(context, face_words::offset, make_pair(x, y));
    context_set(context, face_words::size, make_pair(width, height));
    context_set(context, face_words::text, make_string(text));
    context_set(context, face_words::color, color);
    // Each face gets a fresh pane block of its own, which append_face and the row list rely on.
    context_set(context, face_words::pane, make_block());
    context_set(context, face_words::effect, make_none());
    context_set(context, face_words::edge, make_none());
    context_set(context, face_words::feel, make_none());
    context_set(context, face_words::action, make_none());
    context_set(context, face_words::rate, make_none());
    context_set(context, face_words::options, make_none());
    context_set(context, face_words::data, make_none());
    // Each face gets its own font object, so show_rows can recolour one row's text without
    // touching the others.
    context_set(context, face_words::font, make_font(12, false, "left", 0));
    context_set(context, face_words::para, make_para(false));
    return face;
}

// The dialogs' background.
constexpr uint8_t DIALOG_SHADE = 236;

// Buttons are 26 pixels high. Their border is a separate face sized 1x1 in a darker grey, set as
// the edge.
Value make_button(int x, int y, int width, const std::string& text)
{
    Value button
        = make_dialog_face("button", x, y, width, 26, text, make_tuple(212, 208, 200, 255));
    context_set(button.context, face_words::font, make_font(12, false, "center", 0));
    Value edge = clone_of("face");
    context_set(edge.context, face_words::size, make_pair(1, 1));
    context_set(edge.context, face_words::color, make_tuple(110, 120, 130, 255));
    context_set(button.context, face_words::edge, edge);
    return button;
}

void append_face(Value& window_face, const Value& face)
{
    // This assumes [window_face] has a pane block, as make_dialog_face gives it; nothing is
    // checked.
    Value* pane = face_field(window_face, face_words::pane);
    series_append_cell(pane->series, face);
}

// ---- the dialogs' common part ----------------------------------------------------------

class FaceDialog : public ModalDialog {
public:
    // Shows the dialog and handles events until it is answered; false without a display.
    bool run(const char* title, bool alert)
    {
        // Without a display open_dialog_window gives null. Nothing is shown, and run returns
        // false, which callers treat as cancelled.
        window_ = open_dialog_window(face_, *this, title);
        if (!window_)
            return false;
        // When run leaves, Closer destroys the native window if one is still open and unhooks the
        // dialog from its node. This happens even if run_modal leaves by an exception.
        struct Closer {
            WindowNode* window;
            ~Closer()
            {
                if (window->window)
                    destroy_window(*window);
                window->dialog = nullptr;
            }
        } closer { window_ };
        // The nested pump keeps handling events until finish sets done_. The alert flag is passed
        // on as run received it.
        run_modal(*window_, done_, alert);
        return true;
    }

    // Closing the window ends the dialog without recording any answer; subclasses override this.
    void close(WindowNode&) override { finish(); }

protected:
    // This only sets the flag; the pump in run notices it and returns.
    void finish() { done_ = true; }

    Value face_ {};
    WindowNode* window_ = nullptr;
    bool done_ = false;
};

// ---- alert ---------------------------------------------------------------------------

// A message with a row of buttons; Enter presses the first, Escape and closing the
// window the last.
class MessageDialog final : public FaceDialog {
public:
    MessageDialog(const std::string& message, std::vector<std::string> buttons)
        : labels_(std::move(buttons))
    {
        // A default font is measured before any face exists, to size the box from the message
        // itself.
        FaceFont font;
        FontMetrics metrics = font_metrics(font);
        std::vector<std::string> lines;
        // The message is split at each newline. A trailing newline adds an empty last line, and an
        // empty message gives one empty line.
        size_t start = 0;
        for (;;) {
            size_t end = message.find('\n', start);
            // A length of npos takes the rest of the string for the last line.
            lines.push_back(message.substr(start, end == std::string::npos ? end : end - start));
            if (end == std::string::npos)
                break;
            start = end + 1;
        }
        int widest = 0;
        for (const std::string& line : lines)
            widest = std::max(widest, measure_text(font, line));
        // The box is the widest line plus 48, kept between 260 and 640. For example, a 300-pixel
        // line gives width 348 and a text area of 316 inside 16-pixel side margins.
        int width = std::clamp(widest + 48, 260, 640);
        int text_width = width - 32;
        // The height starts at 0. The real one is computed next from the wrapped text, which needs
        // the wrapping para set first.
        Value text = make_dialog_face(nullptr, 16, 16, text_width, 0, message,
            make_tuple(DIALOG_SHADE, DIALOG_SHADE, DIALOG_SHADE, 255));
        context_set(text.context, face_words::para, make_para(true));
        // As tall as the lines the text is painted in, up to 30 of them.
        int line_height = std::max(metrics.line_height, 6);
        // The cap is 30 lines plus the para's 4+2+2. With 15-pixel lines that is 30*15+8 = 458;
        // taller text gets no more room.
        int text_height = int(
            std::min<int64_t>(face_text_height(text, text_width), 30 * line_height + 4 + 2 + 2));
        // At least one line plus 4, so an empty message still gets a visible row.
        text_height = std::max(text_height, line_height + 4);
        context_set(text.context, face_words::size, make_pair(text_width, text_height));
        // Buttons sit 12 pixels below the text. The window adds the 26-pixel button row and a
        // 14-pixel bottom margin.
        int button_y = 16 + text_height + 12;
        face_ = make_dialog_face(nullptr, 0, 0, width, button_y + 26 + 14, "",
            make_tuple(DIALOG_SHADE, DIALOG_SHADE, DIALOG_SHADE, 255));
        context_set(face_.context, face_words::offset, make_none());
        append_face(face_, text);
        int button_width = 80, gap = 10;
        // The row is n buttons 80 wide with 10-pixel gaps between them, centred below.
        int row = int(labels_.size()) * button_width + (int(labels_.size()) - 1) * gap;
        for (size_t i = 0; i < labels_.size(); ++i) {
            // Example: width 260 and two buttons give a row of 170, so the first button is at x =
            // 45 and the second at x = 135.
            Value button = make_button((width - row) / 2 + int(i) * (button_width + gap), button_y,
                button_width, labels_[i]);
            // The button values are kept so activated can match a clicked face by its object
            // context.
            buttons_.push_back(button);
            append_face(face_, button);
        }
    }

    // The button pressed, or the last when the dialog was closed otherwise.
    size_t answer() const { return answer_; }

    // A click on any face that is not a button changes nothing. A click on a button answers with
    // that button's index.
    void activated(WindowNode&, const Value& face, bool, unsigned) override
    {
        for (size_t i = 0; i < buttons_.size(); ++i)
            if (same_face(face, buttons_[i]))
                press(i);
    }

    bool key(WindowNode&, const Value& key, bool) override
    {
        if (key.type != TypeId::Char)
            return false;
        // Enter (13) presses the first button and Escape (27) the last. Other characters return
        // false, leaving them unhandled here.
        if (key.character == 13)
            press(0);
        else if (key.character == 27)
            press(labels_.size() - 1);
        else
            return false;
        return true;
    }

    // Closing the window counts as the last button, for example No in the replace question.
    void close(WindowNode&) override { press(labels_.size() - 1); }

private:
    void press(size_t index)
    {
        // The index is stored before finish, so answer() is set by the time run returns.
        answer_ = index;
        finish();
    }

    std::vector<std::string> labels_;
    std::vector<Value> buttons_;
    size_t answer_ = 0;
};

// alert message: shows the message, formed, until the user closes it.
void native_alert(Value&, Args args)
{
    // Without an argument an empty message is shown.
    std::string message = args.count() > 0 ? form_to_text(args[0]) : std::string();
    MessageDialog dialog(message, { "OK" });
    // The result is never set. A false from run, when there is no display, is ignored, so alert
    // returns at once.
    dialog.run("KELPO/Vado", true);
}

// ---- the file requester --------------------------------------------------------------

struct Entry {
    std::string name;
    bool folder;
};

struct Filter {
    std::string name;
    std::string patterns; // separated by semicolons
};

bool matches_filter(const std::string& name, const std::string& patterns)
{
    // Each semicolon-separated pattern is tried in turn, trimmed of spaces, and the first match
    // answers true.
    size_t start = 0;
    for (;;) {
        size_t end = patterns.find(';', start);
        std::string pattern = patterns.substr(start, end == std::string::npos ? end : end - start);
        // A pattern of only spaces becomes empty here, because erase runs from 0 to npos, and so
        // it matches every name below.
        pattern.erase(0, pattern.find_first_not_of(' '));
        while (!pattern.empty() && pattern.back() == ' ')
            pattern.pop_back();
        // "*.*" is every file, with or without a dot, as users of the pattern expect.
        if (pattern == "*.*" || pattern == "*" || pattern.empty())
            return true;
        // FNM_CASEFOLD ignores letter case, so "*.TXT" matches "notes.txt".
        if (fnmatch(pattern.c_str(), name.c_str(), FNM_CASEFOLD) == 0)
            return true;
        // No pattern matched. Example: "*.txt; *.md" against "a.md" fails the first pattern and
        // matches the trimmed second one.
        if (end == std::string::npos)
            return false;
        start = end + 1;
    }
}

bool is_folder(const std::string& path)
{
    struct stat info;
    // stat follows symbolic links, so a link to a folder is listed and entered as a folder.
    return stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

bool exists(const std::string& path)
{
    struct stat info;
    // Any path that stat succeeds on counts, folders included.
    return stat(path.c_str(), &info) == 0;
}

std::string with_slash(std::string path)
{
    // An empty path becomes "/".
    if (path.empty() || path.back() != '/')
        path += '/';
    return path;
}

// The folder above [folder] (which ends in a slash); the root stays.
std::string parent_of(const std::string& folder)
{
    if (folder == "/")
        return folder;
    // The search starts before the trailing slash. "/home/me/" cuts at 5 and gives "/home/"; a
    // path with no earlier slash gives "/".
    size_t cut = folder.find_last_of('/', folder.size() - 2);
    return cut == std::string::npos ? std::string("/") : folder.substr(0, cut + 1);
}

// The host path of [name] as the file natives take it: a relative name starts from the
// script's current folder (what-dir), not from the folder the process started in.
std::string language_path(const std::string& name)
{
    // The name goes through a file! value so the language's own path rules resolve it, then comes
    // back in host form.
    return file_name_shown(file_local_path(make_string_of(TypeId::File, name)));
}

struct RequestSpec {
    std::string title = "Select a File:";
    std::string folder; // empty: the current directory
    std::string file;
    std::vector<Filter> filters;
    // When set, only one file may be chosen: Control-click and Shift extension are off, and extra
    // names are dropped.
    bool single = false;
    // When set, names that do not exist are accepted, and an existing one asks before it is
    // replaced.
    bool save = false;
};

struct RequestAnswer {
    // Files are absolute paths in file form; folder is their common folder.
    std::string folder; // ends in a slash
    std::vector<std::string> files;
};

// Lists folders and the files that match the filter; takes a typed name, or one or
// several chosen ones.
class FileDialog final : public FaceDialog {
public:
    explicit FileDialog(const RequestSpec& spec)
        : spec_(spec)
    {
        // With no filters given, one match-all filter is added, so spec_.filters[filter_] is
        // always valid.
        if (spec_.filters.empty())
            spec_.filters.push_back({ "All Files (*.*)", "*.*" });
        // The starting folder is the spec's folder, or the current one, in file form and ending in
        // a slash.
        folder_
            = with_slash(file_form_of(language_path(spec_.folder.empty() ? "." : spec_.folder)));
        std::string name = spec_.file;
        size_t slash = name.find_last_of('/');
        // A start file with a folder part moves there if that folder exists: "docs/a.txt" opens in
        // docs/. Either way the name field keeps only "a.txt".
        if (slash != std::string::npos) {
            std::string part = file_form_of(language_path(name.substr(0, slash + 1)));
            if (is_folder(part))
                folder_ = with_slash(part);
            name = name.substr(slash + 1);
        }
        // A starting folder that does not exist falls back to the current folder.
        if (!is_folder(folder_))
            folder_ = with_slash(file_form_of(language_path(".")));
        // build must run before list_folder, which writes into the folder face and the row faces
        // that build creates.
        build(name);
        list_folder();
    }

    bool confirmed() const { return confirmed_; }
    const RequestAnswer& answer() const { return answer_; }

    void activated(WindowNode&, const Value& face, bool double_click, unsigned modifiers) override
    {
        if (same_face(face, ok_button_)) {
            confirm();
        } else if (same_face(face, cancel_button_)) {
            finish();
        } else if (same_face(face, up_button_)) {
            enter(parent_of(folder_));
        } else if (same_face(face, filter_face_)) {
            // The filter face cycles through the filters and wraps, for example 0, 1, 2, 0 with
            // three filters. Relisting then clears the selection and scroll.
            filter_ = (filter_ + 1) % spec_.filters.size();
            context_set(
                filter_face_.context, face_words::text, make_string(spec_.filters[filter_].name));
            list_folder();
        } else {
            // A row face maps to an entry through the scroll offset: row 3 with top_ at 10 is
            // entry 13.
            for (size_t row = 0; row < row_faces_.size(); ++row)
                if (same_face(face, row_faces_[row]))
                    click_row(top_ + row, double_click, modifiers);
        }
    }

    bool key(WindowNode& window, const Value& key, bool shift) override
    {
        if (key.type == TypeId::Char) {
            switch (key.character) {
            case 13:
                confirm();
                return true;
            case 27:
                finish();
                return true;
            // Backspace (8) goes up a folder only when no field has focus.
            case 8:
                if (window.focus)
                    return false; // the name field takes it
                enter(parent_of(folder_));
                return true;
            default:
                return false;
            }
        }
        if (key.type != TypeId::Word)
            return false;
        std::string_view name = key.word.symbol->view();
        int visible = int(row_faces_.size());
        int count = int(entries_.size());
        // With no cursor, "down" gives 0 (-1+1) and "up" also gives 0.
        int at = cursor_ < 0 ? -1 : cursor_;
        // Example: 20 entries, cursor at 15, page-down gives min(15+12, 19) = 19.
        if (name == "down")
            at = std::min(at + 1, count - 1);
        else if (name == "up")
            at = std::max(at - 1, 0);
        else if (name == "page-down")
            at = std::min(at + visible, count - 1);
        else if (name == "page-up")
            at = std::max(at - visible, 0);
        else if ((name == "home" || name == "end") && !window.focus)
            at = name == "home" ? 0 : count - 1;
        else
            return false;
        // On an empty list the key counts as handled but changes nothing, since at would be -1.
        if (count > 0)
            select_only(at, shift);
        return true;
    }

    // Each wheel step scrolls three entries; scroll_to clamps the result to the list.
    void wheel(WindowNode&, int direction) override { scroll_to(top_ + direction * 3); }

private:
    static constexpr int WIDTH = 480;
    static constexpr int ROW_HEIGHT = 18;
    static constexpr int ROWS = 12;

    void build(const std::string& name)
    {
        // Twelve 18-pixel rows plus 4 for the edge make 220. The name row is then at 274, the
        // filter row at 304, and the window is 344 high.
        int list_height = ROWS * ROW_HEIGHT + 4;
        int name_y = 44 + list_height + 10;
        int filter_y = name_y + 30;
        int height = filter_y + 26 + 14;
        face_ = make_dialog_face(nullptr, 0, 0, WIDTH, height, "",
            make_tuple(DIALOG_SHADE, DIALOG_SHADE, DIALOG_SHADE, 255));
        context_set(face_.context, face_words::offset, make_none());
        append_face(face_,
            make_dialog_face(nullptr, 10, 10, 60, 24,
                "Folder:", make_tuple(DIALOG_SHADE, DIALOG_SHADE, DIALOG_SHADE, 255)));
        folder_face_ = make_dialog_face(
            nullptr, 74, 10, WIDTH - 74 - 70, 24, folder_, make_tuple(255, 255, 255, 255));
        append_face(face_, folder_face_);
        up_button_ = make_button(WIDTH - 62, 9, 52, "Up");
        append_face(face_, up_button_);
        list_face_ = make_dialog_face(
            nullptr, 10, 44, WIDTH - 20, list_height, "", make_tuple(255, 255, 255, 255));
        Value edge = clone_of("face");
        context_set(edge.context, face_words::size, make_pair(1, 1));
        context_set(edge.context, face_words::color, make_tuple(110, 120, 130, 255));
        context_set(list_face_.context, face_words::edge, edge);
        Value* rows = face_field(list_face_, face_words::pane);
        // A fixed set of ROWS faces is reused for whatever entries are scrolled into view.
        // show_rows rewrites their text and colours.
        for (int row = 0; row < ROWS; ++row) {
            Value face = make_dialog_face(nullptr, 2, 2 + row * ROW_HEIGHT, WIDTH - 24, ROW_HEIGHT,
                "", make_tuple(255, 255, 255, 255));
            row_faces_.push_back(face);
            series_append_cell(rows->series, face);
        }
        append_face(face_, list_face_);
        append_face(face_,
            make_dialog_face(nullptr, 10, name_y, 80, 24,
                "File name:", make_tuple(DIALOG_SHADE, DIALOG_SHADE, DIALOG_SHADE, 255)));
        name_face_ = make_dialog_face(
            "field", 94, name_y, WIDTH - 104, 24, name, make_tuple(255, 255, 255, 255));
        append_face(face_, name_face_);
        append_face(face_,
            make_dialog_face(nullptr, 10, filter_y, 80, 26,
                "Files of type:", make_tuple(DIALOG_SHADE, DIALOG_SHADE, DIALOG_SHADE, 255)));
        // The filter face is 480-104-180 = 196 wide and shows the current filter's name; a click
        // cycles it.
        filter_face_ = make_dialog_face(nullptr, 94, filter_y, WIDTH - 104 - 180, 26,
            spec_.filters[0].name, make_tuple(255, 255, 255, 255));
        append_face(face_, filter_face_);
        ok_button_ = make_button(WIDTH - 180, filter_y, 80, spec_.save ? "Save" : "Open");
        append_face(face_, ok_button_);
        cancel_button_ = make_button(WIDTH - 90, filter_y, 80, "Cancel");
        append_face(face_, cancel_button_);
    }

    void list_folder()
    {
        // Selection, cursor and scroll are reset first, because indices into the old list mean
        // nothing after relisting.
        entries_.clear();
        selected_.clear();
        cursor_ = -1;
        top_ = 0;
        // A folder that cannot be opened lists as empty instead of failing.
        if (DIR* directory = opendir(folder_.c_str())) {
            while (dirent* item = readdir(directory)) {
                std::string name = item->d_name;
                // Names starting with a dot are skipped: ".", ".." and hidden files. Up and
                // Backspace reach the parent folder instead.
                if (name.empty() || name[0] == '.')
                    continue;
                // Folders are listed whatever the filter, so the user can still browse.
                bool folder = is_folder(folder_ + name);
                if (folder || matches_filter(name, spec_.filters[filter_].patterns))
                    entries_.push_back({ name, folder });
            }
            closedir(directory);
        }
        // Folders first, then by name with letter case ignored.
        auto folded = [](std::string text) {
            for (char& c : text)
                c = char(std::tolower(uint8_t(c)));
            return text;
        };
        // Folders come first, then names compared case-folded. Ties break on the raw bytes, so
        // "b", "a", "A" sort as "A", "a", "b".
        std::sort(entries_.begin(), entries_.end(), [&](const Entry& a, const Entry& b) {
            if (a.folder != b.folder)
                return a.folder;
            std::string x = folded(a.name), y = folded(b.name);
            return x != y ? x < y : a.name < b.name;
        });
        // selected_ runs parallel to entries_, one flag per entry, all clear after a listing.
        selected_.assign(entries_.size(), false);
        context_set(folder_face_.context, face_words::text, make_string(folder_));
        show_value(folder_face_);
        show_rows();
    }

    void show_rows()
    {
        for (size_t row = 0; row < row_faces_.size(); ++row) {
            // Rows past the last entry are blanked and never shown as chosen.
            size_t index = top_ + row;
            const Value& face = row_faces_[row];
            std::string text;
            bool chosen = false;
            if (index < entries_.size()) {
                // Folders are shown in brackets, so "src" appears as "[src]".
                text = entries_[index].folder ? "[" + entries_[index].name + "]"
                                              : entries_[index].name;
                chosen = selected_[index];
            }
            context_set(face.context, face_words::text, make_string(text));
            // A chosen row is blue with white text; other rows are white with black text.
            context_set(face.context, face_words::color,
                chosen ? make_tuple(51, 102, 187, 255) : make_tuple(255, 255, 255, 255));
            Value* font = face_field(face, face_words::font);
            if (font && font->type == TypeId::Object)
                context_set(font->context, "color",
                    chosen ? make_tuple(255, 255, 255, 255) : make_tuple(0, 0, 0, 255));
        }
        // Showing the list face repaints all its rows at once.
        show_value(list_face_);
    }

    void scroll_to(int top)
    {
        // The highest top that still fills the view. With 30 entries and 12 rows top_ runs 0..18;
        // with fewer entries than rows it is 0.
        int most = std::max(0, int(entries_.size()) - int(row_faces_.size()));
        top_ = size_t(std::clamp(top, 0, most));
        show_rows();
    }

    void set_name(const std::string& name)
    {
        context_set(name_face_.context, face_words::text, make_string(name));
        show_value(name_face_);
        // Recording the text the list put there lets confirm tell typed text from a selection's.
        name_at_selection_ = name;
    }

    void select_only(int index, bool extend)
    {
        // A plain click, single mode, or no earlier cursor selects only [index]. Shift adds the
        // range from the cursor to [index], inclusive, to what is already selected.
        if (!extend || spec_.single || cursor_ < 0) {
            std::fill(selected_.begin(), selected_.end(), false);
            selected_[size_t(index)] = true;
        } else {
            for (int i = std::min(cursor_, index); i <= std::max(cursor_, index); ++i)
                selected_[size_t(i)] = true;
        }
        cursor_ = index;
        // The view scrolls just enough to keep the cursor visible. Example: top_ 0 and index 14
        // with 12 rows gives top_ 3.
        if (size_t(index) < top_)
            top_ = size_t(index);
        else if (size_t(index) >= top_ + row_faces_.size())
            top_ = size_t(index) - row_faces_.size() + 1;
        update_name_from_selection();
        show_rows();
    }

    // The name field shows the files chosen in the list.
    void update_name_from_selection()
    {
        std::vector<std::string> names;
        for (size_t i = 0; i < entries_.size(); ++i)
            if (selected_[i] && !entries_[i].folder)
                names.push_back(entries_[i].name);
        // Several files are shown as quoted names separated by spaces, "a.txt" "b.txt", which
        // names_in parses back.
        if (names.size() == 1) {
            set_name(names[0]);
        } else if (names.size() > 1) {
            std::string text;
            for (const std::string& name : names)
                text += (text.empty() ? "\"" : " \"") + name + "\"";
            set_name(text);
        } else if (window_) {
            // A folder: the name stays, and counts as not typed since.
            sync_control_values(*window_);
            // The field is read back after syncing, so whatever it holds now counts as untyped.
            // Enter then enters the selected folder.
            name_at_selection_ = face_text_of(name_face_);
        }
    }

    void click_row(size_t index, bool double_click, unsigned modifiers)
    {
        // A click on a row below the last entry is ignored.
        if (index >= entries_.size())
            return;
        // A double-click enters a folder, or chooses the file at once whatever the name field
        // holds.
        if (double_click) {
            if (entries_[index].folder)
                enter(folder_ + entries_[index].name + "/");
            else
                choose({ entries_[index].name });
            return;
        }
        // Control toggles one entry and keeps the others, but only when several files may be
        // chosen. In single mode it falls through to a plain selection.
        if ((modifiers & ControlMask) && !spec_.single) {
            selected_[index] = !selected_[index];
            cursor_ = int(index);
            update_name_from_selection();
            show_rows();
            return;
        }
        select_only(int(index), (modifiers & ShiftMask) != 0);
    }

    void enter(const std::string& folder)
    {
        // A path that is not a folder is ignored silently and the listing stays.
        if (!is_folder(folder))
            return;
        // file_form_of puts the path in file form before it is shown and listed.
        folder_ = with_slash(file_form_of(folder));
        list_folder();
    }

    // The names a name field's [text] holds: one, or several in quotes.
    static std::vector<std::string> names_in(const std::string& text)
    {
        std::vector<std::string> names;
        // Without quotes the whole text, trimmed of spaces, is one name, so inner spaces survive:
        // "  my file.txt " gives "my file.txt".
        if (text.find('"') == std::string::npos) {
            size_t first = text.find_first_not_of(' ');
            size_t last = text.find_last_not_of(' ');
            if (first != std::string::npos)
                names.push_back(text.substr(first, last - first + 1));
            return names;
        }
        // With quotes, each pair encloses a name. Empty pairs, text outside the quotes and an
        // unpaired last quote are dropped: "a" x "b gives only a.
        size_t at = 0;
        while ((at = text.find('"', at)) != std::string::npos) {
            size_t end = text.find('"', at + 1);
            if (end == std::string::npos)
                break;
            if (end > at + 1)
                names.push_back(text.substr(at + 1, end - at - 1));
            at = end + 1;
        }
        return names;
    }

    // Enter or the Open button: the folder chosen in the list is entered, unless a name
    // was typed since; a typed folder is entered; files are chosen.
    void confirm()
    {
        // The field's current text is pulled from the window first, so typed input is seen.
        sync_control_values(*window_);
        std::string text = face_text_of(name_face_);
        bool typed = text != name_at_selection_;
        // When the cursor is on a selected folder and the name is unchanged since the list set it,
        // that folder is entered.
        if (!typed && cursor_ >= 0 && selected_[size_t(cursor_)]
            && entries_[size_t(cursor_)].folder) {
            enter(folder_ + entries_[size_t(cursor_)].name + "/");
            return;
        }
        std::vector<std::string> names = names_in(text);
        // An empty name field makes Enter and Open do nothing.
        if (names.empty())
            return;
        if (names.size() == 1) {
            // A single name, absolute or relative to folder_, that is a folder is entered and the
            // field cleared. Typing "sub" therefore browses instead of answering.
            std::string path = names[0][0] == '/' ? names[0] : folder_ + names[0];
            if (is_folder(path)) {
                enter(path);
                set_name("");
                return;
            }
        }
        choose(names);
    }

    void choose(std::vector<std::string> names)
    {
        // Single mode keeps only the first name.
        if (spec_.single && names.size() > 1)
            names.resize(1);
        std::vector<std::string> paths;
        for (const std::string& name : names)
            paths.push_back(name[0] == '/' ? file_form_of(name) : folder_ + name);
        for (const std::string& path : paths) {
            // When opening, one missing file rejects the whole choice and the dialog stays open.
            if (!spec_.save && !exists(path))
                return; // an open requester takes only files that exist
        }
        // Saving over an existing file asks first. No, or closing the question, returns to the
        // dialog. Without a display run is false, so the choice goes ahead.
        if (spec_.save && paths.size() == 1 && exists(paths[0])) {
            MessageDialog ask(
                paths[0] + " already exists.\nDo you want to replace it?", { "Yes", "No" });
            if (ask.run("KELPO/Vado", false) && ask.answer() != 0)
                return;
        }
        answer_.files = paths;
        // A single file gives its own folder, which differs from folder_ when its name was
        // absolute; several files give folder_.
        answer_.folder = paths.size() == 1 ? directory_part_of(paths[0]) : folder_;
        confirmed_ = true;
        finish();
    }

    RequestSpec spec_;
    std::string folder_; // shown now, ending in a slash
    // The index into spec_.filters of the filter in use.
    size_t filter_ = 0;
    std::vector<Entry> entries_;
    std::vector<bool> selected_;
    int cursor_ = -1; // the entry last clicked or moved to
    std::string name_at_selection_; // what the name field held when the list last set it
    size_t top_ = 0; // the first entry shown
    // The face values are kept so activated can tell which face was clicked by its object context.
    Value folder_face_ {}, up_button_ {}, list_face_ {}, name_face_ {}, filter_face_ {};
    Value ok_button_ {}, cancel_button_ {};
    std::vector<Value> row_faces_;
    bool confirmed_ = false;
    RequestAnswer answer_;
};

std::string formed_item(const Value& block, int32_t offset, size_t limit)
{
    // The offset counts from the block's position. Past the tail, or a none item, gives "". Longer
    // text is cut to [limit] bytes.
    int32_t at = block.index + offset;
    if (at >= block.series->length)
        return {};
    const Value& item = block.series->cells[at];
    if (is_none(item))
        return {};
    std::string text = form_to_text(item);
    if (text.size() > limit)
        text.resize(limit);
    return text;
}

std::vector<std::string> formed_items(const Value& block, size_t limit)
{
    std::vector<std::string> items;
    // A value that is not a block gives no items. Otherwise each item from the position is formed
    // and cut to [limit] bytes.
    if (block.type != TypeId::Block)
        return items;
    for (int32_t i = block.index; i < block.series->length; ++i) {
        std::string text = form_to_text(block.series->cells[i]);
        if (text.size() > limit)
            text.resize(limit);
        items.push_back(text);
    }
    return items;
}

// local-request-file parms: the requester a parameter block describes; on success the
// block's folder and files items are replaced by the answer.
void native_local_request_file(Value& result, Args args)
{
    // The result stays false unless the user confirms. A block with fewer than 4 items from its
    // position is refused without showing anything.
    result = make_logic(false);
    Value parms = args[0];
    if (parms.type != TypeId::Block || parms.series->length - parms.index < 4)
        return;
    // Items past the tail read as none, so items 4 to 7 may be missing.
    auto item = [&](int32_t offset) {
        int32_t at = parms.index + offset;
        return at < parms.series->length ? parms.series->cells[at] : make_none();
    };
    RequestSpec spec;
    // Item 0 is the title. Item 1, the button text, is not read; the button says Open or Save.
    std::string title = formed_item(parms, 0, 255);
    if (!title.empty())
        spec.title = title;
    spec.folder = formed_item(parms, 2, 259);
    Value files = item(3);
    // Only the first entry of the files item seeds the name field.
    if (files.type == TypeId::Block && files.series->length > files.index)
        spec.file = formed_item(files, 0, 16639);
    std::vector<std::string> names = formed_items(item(4), 127);
    std::vector<std::string> patterns = formed_items(item(5), 255);
    // Names and patterns pair by position, and the loop stops at the shorter list. ["Text"] with
    // ["*.txt"] gives "Text (*.txt)"; with neither a block, the dialog falls back to all files.
    if (item(4).type == TypeId::Block || item(5).type == TypeId::Block) {
        size_t count = item(4).type == TypeId::Block && item(5).type == TypeId::Block
            ? std::min(names.size(), patterns.size())
            : std::max(names.size(), patterns.size());
        for (size_t i = 0; i < count && i < names.size() && i < patterns.size(); ++i)
            spec.filters.push_back({ names[i] + " (" + patterns[i] + ")", patterns[i] });
    }
    spec.single = is_truthy(item(6));
    spec.save = is_truthy(item(7));
    FileDialog dialog(spec);
    // With no display or a cancel, false is returned and the block is left untouched.
    if (!dialog.run(spec.title.c_str(), false) || !dialog.confirmed())
        return;
    const RequestAnswer& answer = dialog.answer();
    Value chosen = make_block();
    for (const std::string& path : answer.files)
        series_append_cell(chosen.series, make_string_of(TypeId::File, path));
    // The caller's block is changed in place: items 2 and 3 become the folder and the chosen
    // files, and series_changed reports those two cells rewritten.
    parms.series->cells[parms.index + 2] = make_string_of(TypeId::File, answer.folder);
    parms.series->cells[parms.index + 3] = chosen;
    series_changed(parms.series, SeriesChange::Rewritten, parms.index + 2, 2);
    result = make_logic(true);
}

// request-file /title title-line /file name /filter filt /keep /only /path /save
void native_request_file(Value& result, Args args)
{
    // Builds the eight-item block that local-request-file reads, then calls it directly with that
    // block as its only argument.
    Value parms = make_block();
    Series* block = parms.series;
    // Each refinement's flag comes just before its value in args, so /title is given(0) with
    // args[1]. A title that is not a string is ignored.
    bool titled = args.given(0) && args[1].type == TypeId::String;
    series_append_cell(block, titled ? args[1] : make_string("Select a File:"));
    series_append_cell(block, make_string("Select"));
    // The folder "." is resolved by language_path against the script's current folder.
    series_append_cell(block, make_string_of(TypeId::File, "."));
    Value files = make_block();
    // A block given with /file becomes the files item as it is; a file! is wrapped in a new block;
    // other types are ignored.
    if (args.given(2)) {
        if (args[3].type == TypeId::Block)
            files = args[3];
        else if (args[3].type == TypeId::File)
            series_append_cell(files.series, args[3]);
    }
    series_append_cell(block, files);
    // There is one filter named "All Files". Its pattern is the /filter string, or the first item
    // of a /filter block, or "*.*".
    Value filter_names = make_block();
    series_append_cell(filter_names.series, make_string("All Files"));
    series_append_cell(block, filter_names);
    Value pattern = make_string("*.*");
    if (args.given(4)) {
        const Value& filter = args[5];
        if (filter.type == TypeId::String)
            pattern = filter;
        else if (filter.type == TypeId::Block && filter.series->length > filter.index)
            pattern = filter.series->cells[filter.index];
    }
    Value patterns = make_block();
    series_append_cell(patterns.series, pattern);
    series_append_cell(block, patterns);
    // /only both limits the choice to one file and returns that file alone. /save is at index 9;
    // /keep and /path are never read.
    bool only = args.given(7);
    series_append_cell(block, make_logic(only));
    series_append_cell(block, make_logic(args.given(9)));
    Value answer;
    Value slots[1] = { parms };
    native_local_request_file(answer, Args(slots, 1));
    // When cancelled, or without a display, the result is not assigned here.
    if (!is_truthy(answer))
        return;
    // The files item now holds the block that local-request-file wrote in place of the original.
    Value chosen = block->cells[3];
    if (!only) {
        result = chosen;
        return;
    }
    // With /only, the first chosen file; with an empty block, nothing is assigned.
    if (chosen.type == TypeId::Block && chosen.series->length > chosen.index)
        result = chosen.series->cells[chosen.index];
}

// One row a native, its spec laid out as `help` shows it.
// clang-format off
const NativeRow rows[] = {
    { 97, "local-request-file", native_local_request_file, R"(
        "Shows a file requester described by a block and fills in the chosen files; returns true when the user confirms."
        parms [block!] "Title, button text, folder, files, filter names, filter patterns, single flag, save flag"
    )" },
    { 98, "request-file", native_request_file, R"(
        "Asks the user to choose files and returns them, or none when cancelled."
        /title "Sets the requester's title"
        title-line [string!]
        /file "Starts with a file chosen"
        name [file! block!]
        /filter "Shows only the files matching a pattern"
        filt [string! block!]
        /keep "Kept for compatibility; has no effect"
        /only "Returns a single file instead of a block"
        /path "Kept for compatibility; has no effect"
        /save "Asks for a file to save to"
    )" },
    { 234, "alert", native_alert, R"(
        "Shows a message in a box and waits until the user closes it."
        message [none! logic! number! char! pair! tuple! money! time! date! series! any-word! any-path! object! any-function! datatype! error! bitset! image! library! struct!]
            "What to show, formed to text"
    )" },
};
// clang-format on

} // namespace

// Gives the rows table external linkage, since it is otherwise hidden in the anonymous namespace.
extern const NativeRows requester_natives = rows;

} // namespace kelpo

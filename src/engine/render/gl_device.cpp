/*
 * Holds the GL programs and the vertex buffer, and puts a DrawList on a surface. Draw sets the
 * viewport, clears if something could stay unpainted, uploads all vertices at once and issues one
 * draw call per batch, with Use choosing program, textures and blending. Programs are linked on
 * first use and kept in m_Programs. Public methods that need GL call Settle first, because a
 * compile on the worker may have the context; the private helpers do not, because that compile
 * runs through them.
 */
#include "engine/render/gl_device.h"

#include <GLES2/gl2.h>
#include <GLES2/gl2ext.h>
#include <fmt/core.h>

#include <algorithm>
#include <stdexcept>

#include "engine/platform/context_loan.h"

namespace kelvario {
namespace {

// These numbers are attribute locations. LinkProgram binds the shader names to them and
// SetVertices points the buffer at them, so one vertex layout serves every program.
enum Attribute : GLuint { kPosition, kUv, kMaskUv, kColor };

// Every pixel may be shaded in software, so effects are done to vertices and cached pixels, and the shaders stay bare.
constexpr const char* kVertexShader = R"(
attribute vec2 position;
attribute vec2 uv;
attribute vec2 maskUv;
attribute vec4 color;
varying vec2 vUv;
varying vec2 vMaskUv;
varying vec4 vColor;
void main() {
    vUv = uv;
    vMaskUv = maskUv;
    vColor = color;
    gl_Position = vec4(position, 0.0, 1.0);
})";

// The min changes no colour. Without it Mesa 22's software rasteriser picks a fast path that garbles vertex colours.
constexpr const char* kPlainShader = R"(
precision highp float;
uniform highp sampler2D picture;
varying vec2 vUv;
varying vec4 vColor;
void main() {
    gl_FragColor = texture2D(picture, vUv) * min(vColor, 1.0);
})";

// Ignores the vertex colour, so it matches the plain shader only where every corner is opaque
// white. Whoever sets skipsTint has to see to that.
constexpr const char* kUntintedShader = R"(
precision highp float;
uniform highp sampler2D picture;
varying vec2 vUv;
void main() {
    gl_FragColor = texture2D(picture, vUv);
})";

// The mask's alpha scales all four channels, not just alpha, because the colours are
// premultiplied.
constexpr const char* kMaskedShader = R"(
precision highp float;
uniform highp sampler2D picture;
uniform highp sampler2D mask;
varying vec2 vUv;
varying vec2 vMaskUv;
varying vec4 vColor;
void main() {
    gl_FragColor = texture2D(picture, vUv) * min(vColor, 1.0) * texture2D(mask, vMaskUv).a;
})";

// Indexes both kFragmentShaders and m_Programs, so a new entry needs a shader in the same place
// and a larger m_Programs.
enum Program { kPlain, kUntinted, kMasked };
constexpr std::array kFragmentShaders{kPlainShader, kUntintedShader, kMaskedShader};

constexpr std::array kBarColor{0.09f, 0.063f, 0.169f};

// A failed compile is not checked here: it makes the link fail, and LinkProgram reports that.
// Deleting the shader only marks it while it is attached; it goes away with its program.
void AttachShader(GLuint program, GLenum kind, const char* source) {
    const GLuint shader = glCreateShader(kind);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    glDeleteShader(shader);
}

GLuint LinkProgram(const char* fragmentShader) {
    const GLuint program = glCreateProgram();
    AttachShader(program, GL_VERTEX_SHADER, kVertexShader);
    AttachShader(program, GL_FRAGMENT_SHADER, fragmentShader);
    // Locations take effect at linking, so they have to be bound before glLinkProgram.
    glBindAttribLocation(program, kPosition, "position");
    glBindAttribLocation(program, kUv, "uv");
    glBindAttribLocation(program, kMaskUv, "maskUv");
    glBindAttribLocation(program, kColor, "color");
    glLinkProgram(program);
    GLint isLinked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &isLinked);
    if (isLinked == GL_FALSE) {
        std::array<char, 512> reason{};
        glGetProgramInfoLog(program, reason.size(), nullptr, reason.data());
        glDeleteProgram(program);
        throw std::runtime_error(fmt::format("The graphics driver refused a shader: {}", reason.data()));
    }
    glUseProgram(program);
    // The mask is read from texture unit 1, where Use binds it, while the picture keeps the
    // default unit 0. glUniform acts on the current program, hence the glUseProgram before it. A
    // shader without a mask yields location -1, which GL ignores.
    glUniform1i(glGetUniformLocation(program, "mask"), 1);
    return program;
}

void DescribeAttribute(Attribute attribute, GLint size, GLenum type, std::size_t offset) {
    glEnableVertexAttribArray(attribute);
    // GL takes the offset into the bound vertex buffer in the place of a pointer.
    const void* pointer = reinterpret_cast<const void*>(offset);  // NOLINT(performance-no-int-to-ptr)
    // Bytes are normalised, so a colour channel of 255 reaches the shader as 1.0; floats pass
    // unchanged.
    glVertexAttribPointer(attribute, size, type, type == GL_UNSIGNED_BYTE, sizeof(DeviceVertex), pointer);
}

// Software rasterisers have fast paths only for textures in the window's own byte order.
GLenum BestTextureFormat() {
    const std::string_view extensions = reinterpret_cast<const char*>(glGetString(GL_EXTENSIONS));
    return extensions.find("GL_EXT_texture_format_BGRA8888") != extensions.npos ? GL_BGRA_EXT : GL_RGBA;
}

}  // namespace

GlDevice::GlDevice() : m_TextureFormat(BestTextureFormat()) {
    glGenBuffers(1, &m_VertexBuffer);
}

GlDevice::~GlDevice() {
    // The loan goes before the buffer and the programs, since the work that it runs uses them.
    m_Compiling.reset();
    glDeleteBuffers(1, &m_VertexBuffer);
    for (const GLuint program : m_Programs) {
        glDeleteProgram(program);
    }
}

void GlDevice::CompileUsualStatesMeanwhile() {
    // An earlier compile has to end before its loan is replaced by a new one.
    Settle();
    m_Compiling = std::make_unique<ContextLoan>([this] { CompileUsualStates(); });
}

bool GlDevice::IsCompiling() const {
    return m_Compiling != nullptr && !m_Compiling->HasEnded();
}

// Runs as the loan's task. It calls NewTexture rather than CreateTexture, because the latter would
// settle and so wait for the very compile that it is part of.
void GlDevice::CompileUsualStates() {
    // Whether a texture's sides are powers of two is part of what is compiled: an atlas page's are, a backdrop's
    // seldom are.
    const TextureId page = NewTexture(4, 4);
    const TextureId backdrop = NewTexture(3, 3);
    // Nothing is drawn, but the code is compiled all the same.
    const std::array<DeviceVertex, 3> noArea{};
    SetVertices(noArea);
    const auto compile = [&](const DrawState& state) {
        Use(state);
        glDrawArrays(GL_TRIANGLES, 0, noArea.size());
    };
    // Five draws in all: one for the backdrop and four for the page. The masked program is not
    // among them and is linked when a masked batch first comes up.
    compile({.texture = backdrop, .skipsTint = true, .skipsBlending = true});
    for (const bool skipsTint : {false, true}) {
        for (const bool skipsBlending : {false, true}) {
            compile({.texture = page, .skipsTint = skipsTint, .skipsBlending = skipsBlending});
        }
    }
    for (const TextureId texture : {page, backdrop}) {
        glDeleteTextures(1, &texture);
    }
}

// Const, because reading the surface or a limit needs the context as well; that is why m_Compiling
// is mutable. With no compile outstanding it is only a null test.
void GlDevice::Settle() const {
    if (m_Compiling != nullptr) {
        // Cleared first, so that a compile that failed is reported once.
        const auto compiling = std::move(m_Compiling);
        compiling->Return();
    }
}

int GlDevice::LargestTextureSide() const {
    Settle();
    GLint side = 0;
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &side);
    return side;
}

TextureId GlDevice::CreateTexture(int width, int height) {
    Settle();
    return NewTexture(width, height);
}

TextureId GlDevice::NewTexture(int width, int height) {
    GLuint texture = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    // The default minifying filter wants mipmaps, and GLES 2 samples textures whose sides are not
    // powers of two only without mipmaps and with clamped edges. These settings make any size
    // usable, such as the 3 by 3 backdrop above.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    // GLES 2 wants the internal format to be the same as the pixel format. The null pointer only
    // reserves storage; the contents are undefined until an upload.
    glTexImage2D(GL_TEXTURE_2D, 0, static_cast<GLint>(m_TextureFormat), width, height, 0, m_TextureFormat,
                 GL_UNSIGNED_BYTE, nullptr);
    return texture;
}

// The bitmap is taken by value, so the channel swap does not touch the caller's object.
void GlDevice::Upload(TextureId texture, int x, int y, Bitmap pixels) {
    PutInTextureOrder(pixels);
    UploadInTextureOrder(texture, x, y, pixels);
}

// Reads only m_TextureFormat, which the constructor sets once, so it needs no Settle. Run it once
// per bitmap: a second run swaps red and blue back.
void GlDevice::PutInTextureOrder(Bitmap& pixels) const {
    if (m_TextureFormat == GL_BGRA_EXT) {
        for (Pixel& pixel : pixels.pixels) {
            std::swap(pixel.r, pixel.b);
        }
    }
}

void GlDevice::UploadInTextureOrder(TextureId texture, int x, int y, const Bitmap& pixels) {
    Settle();
    glBindTexture(GL_TEXTURE_2D, texture);
    // Rows are sent without padding. At four bytes per pixel every row length meets GL's default
    // alignment of four.
    glTexSubImage2D(GL_TEXTURE_2D, 0, x, y, pixels.width, pixels.height, m_TextureFormat, GL_UNSIGNED_BYTE,
                    pixels.pixels.data());
}

void GlDevice::DeleteTexture(TextureId texture) {
    Settle();
    glDeleteTextures(1, &texture);
}

void GlDevice::Draw(const DrawList& list, int surfaceWidth, int surfaceHeight, const PixelRect& viewport) {
    Settle();
    // GL counts rows from the bottom. On a surface 1080 high, a viewport with y 100 and height 900
    // starts at 1080 - 100 - 900 = 80.
    glViewport(viewport.x, surfaceHeight - viewport.y - viewport.height, viewport.width, viewport.height);
    // glClear ignores the viewport and fills the whole surface, so it also paints the bars. It is
    // left out only when the list covers a viewport that is itself the whole surface.
    if (!list.coversViewport || viewport != PixelRect{0, 0, surfaceWidth, surfaceHeight}) {
        glClearColor(kBarColor[0], kBarColor[1], kBarColor[2], 1);
        glClear(GL_COLOR_BUFFER_BIT);
    }
    SetVertices(list.vertices);
    for (const Batch& batch : list.batches) {
        Use(batch.state);
        glDrawArrays(GL_TRIANGLES, batch.firstVertex, batch.vertexCount);
    }
}

Bitmap GlDevice::ReadSurface(int width, int height) const {
    Settle();
    Bitmap image(width, height);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, image.pixels.data());
    // The surface's own alpha is whatever blending left there, so the image is made opaque.
    for (Pixel& pixel : image.pixels) {
        pixel.a = UINT8_MAX;
    }
    // GL returns the bottom row first, while a Bitmap starts at the top. Rows are swapped in
    // pairs; with a height of 5, two pairs change places and the middle row stays.
    for (int y = 0; y < height / 2; ++y) {
        std::swap_ranges(&image.At(0, y), &image.At(0, y) + width, &image.At(0, height - 1 - y));
    }
    return image;
}

void GlDevice::SetVertices(std::span<const DeviceVertex> vertices) {
    // The buffer is bound first, because the attribute pointers below refer to whichever buffer is
    // bound when they are set.
    glBindBuffer(GL_ARRAY_BUFFER, m_VertexBuffer);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size_bytes()), vertices.data(), GL_STREAM_DRAW);
    DescribeAttribute(kPosition, 2, GL_FLOAT, offsetof(DeviceVertex, x));
    DescribeAttribute(kUv, 2, GL_FLOAT, offsetof(DeviceVertex, u));
    DescribeAttribute(kMaskUv, 2, GL_FLOAT, offsetof(DeviceVertex, maskU));
    DescribeAttribute(kColor, 4, GL_UNSIGNED_BYTE, offsetof(DeviceVertex, color));
    glDisable(GL_DITHER);
    // Colours are already multiplied by alpha, so the source factor is one. Half-transparent red
    // is stored as 128, 0, 0, 128 and must not be multiplied again.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
}

void GlDevice::Use(const DrawState& state) {
    Program program = state.skipsTint ? kUntinted : kPlain;
    // A mask wins over skipsTint, as there is no masked shader without a tint.
    if (state.mask != 0) {
        program = kMasked;
        glActiveTexture(GL_TEXTURE1);
        glBindTexture(GL_TEXTURE_2D, state.mask);
        // Back to unit 0, because the texture binds below and in the uploads do not choose a unit
        // themselves.
        glActiveTexture(GL_TEXTURE0);
    }
    // GL never gives a program the name 0, so 0 marks one that is not linked yet.
    if (m_Programs[program] == 0) {
        m_Programs[program] = LinkProgram(kFragmentShaders[program]);
    }
    glUseProgram(m_Programs[program]);
    glBindTexture(GL_TEXTURE_2D, state.texture);
    if (state.skipsBlending) {
        glDisable(GL_BLEND);
    } else {
        glEnable(GL_BLEND);
    }
}

}  // namespace kelvario

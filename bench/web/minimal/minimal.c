// The anchor of the browser figures: the least an emscripten page can be,
// a canvas filled once from a wasm main loop, served and loaded the way the
// game is. bench/web/measure.js builds it with emcc beside the game.
#include <emscripten.h>

EM_JS(void, minimal_paint, (), {
    var canvas = document.getElementById('game');
    var ratio = window.devicePixelRatio || 1;
    canvas.width = Math.round(canvas.clientWidth * ratio);
    canvas.height = Math.round(canvas.clientHeight * ratio);
    var c = canvas.getContext('2d');
    c.fillStyle = '#101018';
    c.fillRect(0, 0, canvas.width, canvas.height);
    c.fillStyle = '#f4f1ea';
    c.font = (24 * ratio) + 'px sans-serif';
    c.fillText('Spell Spin', 20 * ratio, 60 * ratio);
    window.SpellSpinPage = {firstFrameMs: performance.now()};
});

static void Frame(void) {
    minimal_paint();
    emscripten_cancel_main_loop();
}

int main(void) {
    emscripten_set_main_loop(Frame, 0, 0);
    return 0;
}

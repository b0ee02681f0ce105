// Level by buttons, by typing, by the arrow keys in the box, and by + and − anywhere outside a text box; the session
// keeps it within the game's range.
import { byId } from '../dom.js';
import { typedNumber } from '../typed-number.js';

export class LevelControls {
  constructor(session) {
    const input = byId('level');
    byId('level-down').addEventListener('click', () => session.run((core) => core.stepLevel(-1)));
    byId('level-up').addEventListener('click', () => session.run((core) => core.stepLevel(1)));
    input.addEventListener('change', () => session.run((core) => core.setLevel(typedNumber(input.value))));
    document.addEventListener('keydown', (event) => {
      const step = { '+': 1, '=': 1, '-': -1 }[event.key];
      if (!step || event.ctrlKey || event.metaKey || event.altKey || event.target.closest?.('input, textarea, select')) return;
      event.preventDefault();
      session.run((core) => core.stepLevel(step));
    });
  }

  render(state) {
    const input = byId('level');
    if (document.activeElement !== input || input.value !== String(state.build.level)) input.value = state.build.level;
  }
}

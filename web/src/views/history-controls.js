// Undo and redo by button and by Ctrl+Z / Ctrl+Y (Ctrl+Shift+Z too); inside a text box the keys keep undoing typing.
import { byId } from '../dom.js';

export class HistoryControls {
  constructor(session) {
    byId('undo').addEventListener('click', () => session.run((core) => core.undo()));
    byId('redo').addEventListener('click', () => session.run((core) => core.redo()));
    document.addEventListener('keydown', (event) => {
      if (!(event.ctrlKey || event.metaKey) || event.target.closest?.('input, textarea, select')) return;
      const key = event.key.toLowerCase();
      const redo = key === 'y' || (key === 'z' && event.shiftKey);
      if (key !== 'z' && key !== 'y') return;
      event.preventDefault();
      session.run((core) => (redo ? core.redo() : core.undo()));
    });
  }

  render() {}
}
